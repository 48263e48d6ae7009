/*
 * Adds up a wish list for the bubble over a customer: `TotalPrice` sums the gold, and `SetData`
 * adds experience and fever points before it fills the texts and shows the node.
 */
#include "store/slots/store_sell_slot_reward_display.h"

namespace quillmart {

AmountPair TotalPrice(const WishList& wishList) {
  GoldAmount total{0};
  // The cast comes before the multiplication, so the product is worked out in 64 bits.
  for (const StoreCustomerWishList& wish : wishList)
    Gold::Add(total, int64_t(wish.price) * wish.toyCount, wish.priceUnit);
  return Gold::TopGroup(total);
}

StoreSellSlotRewardDisplay::StoreSellSlotRewardDisplay(Node& node, const DTHandler& dt)
    : Component(node), dt(dt), texts(RewardTexts::AddBlock(node, {0, 3}, node.size - Vec2{44, 26})) {
  node.Add<Box>(BoxStyle{theme::kCream.base, 32, theme::kInk, 5, theme::kCream.shade, 8});
  OffDisplay();
}

void StoreSellSlotRewardDisplay::SetData(const WishList& wishList) {
  OrderReward sum{.expReward = 0, .feverPoint = 0};
  for (const StoreCustomerWishList& wish : wishList) {
    sum.expReward += wish.orderReward.expReward;
    // Each wish loses its fraction before the sum: 1.6 and 1.6 give 2, not 3.
    sum.feverPoint += std::trunc(wish.orderReward.feverPoint);
  }
  const AmountPair gold = TotalPrice(wishList);
  sum.goldRewardValue = gold.value;
  sum.goldRewardUnit = gold.unit;
  texts.Show(dt, sum);
  node.SetActive(true);
}

}  // namespace quillmart
