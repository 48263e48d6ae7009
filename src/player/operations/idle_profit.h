#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// The summed revenue of the toys on the board and in the town, and the rewards that grow with it.
class IdleProfit : public Family {
 public:
  using Family::Family;

  /// What the moon's video multiplies by.
  static constexpr int kMoonFactor = 40;

  /// Sums it anew from the record's entries. Call it once the board or the town has changed.
  void CalcLeaveProfit();

  /// "12.3K", doubled while the revenue buff runs.
  std::string RevenueText() const;
  /// The gold of a shop product or of the moon's video: the top group times `factor`, one unit up.
  AmountPair ScaledReward(int factor) const;
  /// The gold of the tutorial's moon: the top group, three units up.
  AmountPair TutorialMoonReward() const;

  Signal<> changed;

 private:
  /// No profit at all counts as 1, so that a reward is never empty.
  AmountPair RewardBase() const;
};

}  // namespace quillmart
