#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// One decoration on offer.
class DecoPruchaseSlot : public Component {
 public:
  DecoPruchaseSlot(Node& node, Ui& ui, DebugPlayerManager& player, const DT::ToyTownDecoItem& item);

  Signal<> purchased;

 private:
  void TouchPurchase();
  bool Pay();
  void DrawButton();

  Ui& ui;
  DebugPlayerManager& player;
  const DT::ToyTownDecoItem& item;
  FaceButton& button;
  Text& payText;
};

/// The decoration shop.
class DecoPurchasePopup : public PopupController {
 public:
  DecoPurchasePopup(Node& node, Ui& ui, DebugPlayerManager& player);

  Signal<int> purchased;  ///< With the item's index, once the popup has closed.
};

}  // namespace quillmart
