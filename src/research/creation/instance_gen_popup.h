#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

class AdManager;

/// Asks whether to make a toy at once, for a video or for chocolate.
class InstanceGenPopup : public PopupController {
 public:
  static constexpr int kChocoPrice = 3;

  InstanceGenPopup(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads);

  /// `create` places the toy, and tells whether it could. It must stay callable as long as this popup lives.
  void CustomShow(const DtToy& dtToy, bool adFlag, std::function<bool()> create);

 private:
  void TouchInstanceGenToyAD();
  void TouchInstanceGenToyChoco();

  DebugPlayerManager& player;
  AdManager& ads;
  Image& bigImage;
  Image& rarityImage;
  Text& nameText;
  Button& adButton;
  Button& chocoButton;
  std::function<bool()> endDelegate;
};

}  // namespace quillmart
