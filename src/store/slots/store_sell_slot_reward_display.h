#pragma once

#include "player/gold/gold_amount.h"
#include "store/orders/reward_texts.h"

namespace quillmart {

/// What all the wished pieces cost, to its top group.
AmountPair TotalPrice(const WishList& wishList);

/// The bubble over a customer that adds up what the wished toys are worth.
class StoreSellSlotRewardDisplay : public Component {
 public:
  StoreSellSlotRewardDisplay(Node& node, const DTHandler& dt);

  /// Shows it.
  void SetData(const WishList& wishList);
  void OffDisplay() { node.SetActive(false); }

 private:
  const DTHandler& dt;
  RewardTexts texts;
};

}  // namespace quillmart
