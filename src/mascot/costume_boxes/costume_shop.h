#pragma once

#include "mascot/costume_boxes/costume_product_list_popup.h"
#include "mascot/costume_boxes/costume_product_reward_popup.h"

namespace quillmart {

/// The screen of the costume boxes: a card for each, with its price and its odds.
class CostumeShop : public Component {
 public:
  CostumeShop(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads, Node& popups);

  /// Shows the prices as they are now.
  void Init();

 private:
  struct CostumeProductSlot {
    CostumeBox box;
    FaceButton& priceButton;
  };

  void AddSlot(const CostumeBox& box, Vec2 at);
  void TouchProductPurchaseButton(const CostumeBox& box);

  Ui& ui;
  DebugPlayerManager& player;
  CostumeProductRewardPopup& popup;
  CostumeProductListPopup& costumeProductListPopup;
  std::vector<CostumeProductSlot> slots;
};

}  // namespace quillmart
