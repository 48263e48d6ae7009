#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class DebugPlayerManager;

/// Lets a new player name the store. Its close button leaves the store without a name.
class StoreNamePopup : public PopupController {
 public:
  StoreNamePopup(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Opens only while the store has no name.
  void CustomShow();
  /// Saves the name and closes, or says what is wrong with it.
  void Confirm();

  Signal<> named;

 private:
  DebugPlayerManager& player;
  TextEntry& nicknameLabel;
};

}  // namespace quillmart
