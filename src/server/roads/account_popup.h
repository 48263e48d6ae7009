#pragma once

#include "server/roads/server_roads.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Asks for a nickname whenever the server wants one, and stays open until the server accepts it.
class AccountPopup : public PopupController {
 public:
  AccountPopup(Node& node, Ui& ui, ServerRoads& roads);

  void KeyBoardOpen() { nicknameLabel.Focus(); }
  /// The confirm button: sends the name.
  void Hide();
  void BaseHide() { PopupController::Hide(); }

  Signal<> registered;
  Signal<> abandoned;

 private:
  void TouchClose() override;
  void ShowAnswer(std::string words);

  ServerRoads& roads;
  TextEntry& nicknameLabel;
  Text& answer;
  FaceButton& confirm;
};

}  // namespace quillmart
