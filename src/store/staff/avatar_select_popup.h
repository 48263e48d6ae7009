#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Asks whether the new clerk is the girl or the boy. It opens without the banner.
class AvatarSelectPopup : public PopupController {
 public:
  AvatarSelectPopup(Node& node, Ui& ui, DebugPlayerManager& player);

  /// `confirmAction` gets the chosen set: 0 the girl, 1 the boy.
  void Open(std::function<void(int)> confirmAction);

 private:
  void ToggleChange(int index);
  void Confirm();
  void TouchClose() override;

  DebugPlayerManager& player;
  std::function<void(int)> popupConFirmAction;
  int itemIndex = 0;
};

}  // namespace quillmart
