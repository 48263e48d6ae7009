/*
 * Shows what one order pays and, when the player collects, carries out the sale. CustomShow
 * remembers the customer through a handle, and GetReward looks at it again before AdaptReward
 * sells the toys. OrderPopup listens to rewardTaken to hide its panel.
 */
#include "store/orders/order_reward_popup.h"

#include "shell/ui/effects.h"

namespace quillmart {
namespace {

Text& AddRewardLine(Node& body, const char* name, const char* icon, float x) {
  // Cards 284 wide at a spacing of 310 leave gaps of 26.
  Node& card = AddBox(body, "reward_card", {x, -180}, {284, 270}, theme::kCard).node;
  AddIcon(card, icon, {0, 42}, 140);
  return AddText(card, name, {0, -76}, {256, 68}, theme::kAmount);
}

Image& AddPortrait(Node& body) {
  AddRays(body, {0, 230}, 560);
  return AddImage(body, "customer", "", {0, 232}, {384, 480});
}

}  // namespace

OrderRewardPopup::OrderRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player, ShowcaseManager& showcase)
    : PopupController(node, ui, {.title = TextId{104025}, .size = {1120, 1200}}),
      player(player),
      showcase(showcase),
      customerImage(AddPortrait(body)),
      reward{AddRewardLine(body, "reward_gold", "icons/coin", -310),
             AddRewardLine(body, "reward_exp", "icons/exp", 0),
             AddRewardLine(body, "reward_fever", "icons/fever_star", 310)} {
  AddButton(ui, body, "order_reward_take", {0, -445}, {500, 160}, {.label = texts::kCollect})
      .tapped.Connect(*this, [this] { GetReward(); });
}

void OrderRewardPopup::CustomShow(StoreUICustomer& orderer) {
  Show();
  customer = orderer;
  reward.Show(ui.dt, orderer.GetWishList().front().orderReward);
  customerImage.sprite = CustomerFigure::Sprite(orderer.figure.look, CustomerFigure::Pose::Happy);
}

// The popup closes either way; without an open order nothing is sold and rewardTaken is not sent.
void OrderRewardPopup::GetReward() {
  // Patience runs on behind the popup, so the customer may have given up.
  if (customer && customer->TakesOrder()) AdaptReward();
  Hide();
}

// Needs a live customer, which GetReward has checked. The signal comes last, so its listeners run
// after the sale calls.
void OrderRewardPopup::AdaptReward() {
  for (const StoreCustomerWishList& wish : customer->GetWishList()) player.showcase.SellToy(wish);
  showcase.SellToy(*customer);
  customer->SuccessShopping();
  rewardTaken.Emit();
}

}  // namespace quillmart
