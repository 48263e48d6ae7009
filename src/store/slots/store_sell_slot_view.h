/*
 * Gathers references to the parts of one floor, so that the sell slot can change them without
 * searching the node tree. It owns none of them, and the floor's nodes must outlive it.
 */
#pragma once

#include "store/customers/store_ui_customer.h"
#include "store/slots/store_sell_slot_reward_display.h"
#include "store/staff/pomi_ingame_controller.h"
#include "store/staff/store_stamina_board.h"

namespace quillmart {

struct StoreSellSlotView {
  Image& wallImage;
  PomiIngameController& pomiObj;
  StoreStaminaBoard& storeStaminaBoard;
  Node& breakTimeObj;
  Text& BreakTimeText;

  // `ShowStaff` never shows this together with the clerk or the break sign.
  Node& hireOffer;
  Button& hireButton;
  Text& hirePriceText;
  Node& avatarTutorialObject;

  Node& customers;
  Vec2 door;  ///< Where customers come from and go to.
  BuyPosition buyPosition;
  StoreSellSlotRewardDisplay& storeSellSlotRewardDisplay;
  Button& serveButton;
  Node& coinParticle;
  Vec2 toyboxGenPosition;
  float toyboxWaitX;

  // Its active state is the lock: `IsLocked` asks this node, not the record.
  Node& blockImage;
  Text& conditionText;
  Button& unlockButton;
  Node& tutorialObject;
};

StoreSellSlotView BuildSellSlotView(Node& floor, Ui& ui, DebugPlayerManager& player, int slotCode);

}  // namespace quillmart
