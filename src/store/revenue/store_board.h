#pragma once

#include <deque>

#include "engine/widgets/text.h"
#include "player/gold/gold_amount.h"

namespace quillmart {

/// A text that counts up towards the gold it is told of. It is a display only, and not the player's purse.
class StoreBoard : public Component {
 public:
  StoreBoard(Node& node, Text& goldText, const DTHandler& dt);

  /// The count starts a second later. Each call adds a counter, so many additions count faster.
  void AddGold(int goldValue, int goldUnit);
  void ReSetGoldText();

 private:
  Routine CountUp();

  Text& goldText;
  const DTHandler& dt;
  std::deque<AmountPair> revenueList;
  GoldAmount topStateGoldList;
};

}  // namespace quillmart
