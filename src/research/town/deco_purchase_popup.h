#pragma once

#include "research/town/research_toy_scene_logic.h"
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

/// The decoration shop, which the town's button opens.
class DecoPurchasePopup : public PopupController {
 public:
  DecoPurchasePopup(Node& node, Ui& ui, DebugPlayerManager& player, ResearchToySceneLogic& town);
};

}  // namespace quillmart
