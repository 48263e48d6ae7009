#include "store/slots/store_sell_slot_reward_display.h"

#include "player/gold/gold_amount.h"

namespace quillmart {

StoreSellSlotRewardDisplay::StoreSellSlotRewardDisplay(Node& node, const DTHandler& dt)
    : Component(node), dt(dt), texts(RewardTexts::AddBlock(node, {0, 3}, node.size - Vec2{44, 26})) {
  node.Add<Box>(BoxStyle{theme::kCream.base, 32, theme::kInk, 5, theme::kCream.shade, 8});
  OffDisplay();
}

void StoreSellSlotRewardDisplay::SetData(const WishList& wishList) {
  GoldAmount rewardGoldList{0};
  OrderReward sum{.expReward = 0, .feverPoint = 0};
  for (const StoreCustomerWishList& wish : wishList) {
    Gold::Add(rewardGoldList, int64_t(wish.price) * wish.toyCount, wish.priceUnit);
    sum.expReward += wish.orderReward.expReward;
    sum.feverPoint += std::trunc(wish.orderReward.feverPoint);
  }
  const AmountPair gold = Gold::TopGroup(rewardGoldList);
  sum.goldRewardValue = gold.value;
  sum.goldRewardUnit = gold.unit;
  texts.Show(dt, sum);
  node.SetActive(true);
}

}  // namespace quillmart
