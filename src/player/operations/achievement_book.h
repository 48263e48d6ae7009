#pragma once

#include "data/rows/reward_rows.h"
#include "player/operations/family.h"

namespace quillmart {

/// The `Type` of an achievement's rows.
enum class Achievement {
  ShowMoonAD = 1,
  Merge,
  Order,
  Research,
  Facebook,
  PurchaseCostume,
  RejectOrder = 8,
  DecoPotin,
  DailyRevenue,
  SequenceLogin,
  BadBoss,
  BestBoss,
};

/// For each kind of achievement, the count so far and the step reached.
class AchievementBook : public Family {
 public:
  using Family::Family;

  /// Adds the kinds of the table that the record lacks.
  void MakeAchievement();

  void AchievementCountUp(Achievement type);
  void AchievementSetCount(Achievement type, int setValue);
  /// Counts a completed order, here and in `orderClearCount`.
  void AddOrderCount();

  /// The kind's place in the record's lists, or -1.
  int GetAchienmentIndex(Achievement type) const;
  int Count(Achievement type) const;
  int Step(Achievement type) const;
  /// The row of the step that is being worked on.
  const DT::Achievements& CurrentRow(Achievement type) const;

  /// Whether the count has reached the row. The closing row of a kind is never ready.
  bool IsReadyAchivementReward(const DT::Achievements& row) const;
  /// Grants the current row's reward if it is ready, and moves on to the next step.
  bool Claim(Achievement type);
  // The two halves of `Claim`, without its check.
  void RecieveAchievementReward(const DT::Achievements& row);
  void AdaptAchievement(const DT::Achievements& row);

  Signal<Achievement> changed;

 private:
  void SaveAchievement();
};

}  // namespace quillmart
