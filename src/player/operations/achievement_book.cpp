/*
 * Keeps a count and a step for each kind of achievement in three parallel lists, where one place
 * belongs to one kind. `MakeAchievement` must have added a kind before its counts are kept; until
 * then it reads as 0 and changes to it are ignored. Counting ends in `AchievementSetCount`, and
 * claiming in `AdaptAchievement`; both save the lists and then emit `changed`.
 */
#include "player/operations/achievement_book.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {
namespace {

constexpr int kClosingRow = -1;

// `DecoPotin`, `DailyRevenue` and `SequenceLogin` are the named kinds left out;
// `IsReadyAchivementReward` does not compare their count.
bool IsCounted(Achievement type) {
  using enum Achievement;
  return (type >= ShowMoonAD && type <= PurchaseCostume) || type == RejectOrder || type == BadBoss ||
         type == BestBoss;
}

}  // namespace

void AchievementBook::SaveAchievement() {
  save.Save(data.achievementIdList, data.achievementStepList, data.achievementCountList);
}

void AchievementBook::MakeAchievement() {
  for (const DT::Achievements& row : lookup.tables.dicAchievements) {
    // The id is added at once, so further rows of the same kind are skipped and each kind gets one
    // place.
    if (Holds(data.achievementIdList, row.Type)) continue;
    data.achievementIdList.push_back(row.Type);
    data.achievementStepList.push_back(0);
    data.achievementCountList.push_back(0);
  }
  SaveAchievement();
}

void AchievementBook::AchievementCountUp(Achievement type) {
  int count = Count(type);
  Increase(count);
  AchievementSetCount(type, count);
}

void AchievementBook::AchievementSetCount(Achievement type, int setValue) {
  const int place = GetAchienmentIndex(type);
  if (place < 0) return;
  data.achievementCountList[place] = setValue;
  SaveAchievement();
  changed.Emit(type);
}

void AchievementBook::AddOrderCount() {
  // `orderClearCount` is a counter of its own and goes up even if the record lacks the `Order`
  // kind.
  save.Set(data.orderClearCount, data.orderClearCount + 1);
  AchievementCountUp(Achievement::Order);
}

int AchievementBook::GetAchienmentIndex(Achievement type) const {
  return IndexOf(data.achievementIdList, int(type));
}

int AchievementBook::Count(Achievement type) const {
  const int place = GetAchienmentIndex(type);
  return place < 0 ? 0 : data.achievementCountList[place];
}

int AchievementBook::Step(Achievement type) const {
  const int place = GetAchienmentIndex(type);
  return place < 0 ? 0 : data.achievementStepList[place];
}

const DT::Achievements& AchievementBook::CurrentRow(Achievement type) const {
  return lookup.FindAchievement(int(type), Step(type));
}

bool AchievementBook::IsReadyAchivementReward(const DT::Achievements& row) const {
  const auto type = Achievement(row.Type);
  // A step below the one reached has been claimed already, so its row cannot pay again.
  if (row.ClearUnitUse == kClosingRow || row.Step < Step(type)) return false;
  // Claiming does not reset the count, so `ClearValue` is held against a running total: a count of
  // 12 meets a row of 10 and still stands at 12 for the next step.
  return !IsCounted(type) || Count(type) >= row.ClearValue;
}

bool AchievementBook::Claim(Achievement type) {
  const DT::Achievements& row = CurrentRow(type);
  // The lookup's answer is used only if its row belongs to the kind asked for.
  if (row.Type != int(type) || !IsReadyAchivementReward(row)) return false;
  RecieveAchievementReward(row);
  // The step moves on after the reward, and with it the row that `CurrentRow` finds for the next
  // claim.
  AdaptAchievement(row);
  return true;
}

void AchievementBook::RecieveAchievementReward(const DT::Achievements& row) {
  const auto code = RewardCode(row.RewardType);
  // Only codes in the range from `Gold` to `Fuel` are granted here; another code pays nothing.
  if (code >= RewardCode::Gold && code <= RewardCode::Fuel)
    player.wallet.Grant(code, row.RewardValue, row.RewardUnit);
}

void AchievementBook::AdaptAchievement(const DT::Achievements& row) {
  const int place = GetAchienmentIndex(Achievement(row.Type));
  if (place < 0) return;
  Increase(data.achievementStepList[place]);
  SaveAchievement();
  changed.Emit(Achievement(row.Type));
}

}  // namespace quillmart
