/*
 * Draws a quest, counts events towards it and pays its reward once. `data.questType` holds [kind,
 * done, target], and `data.questData` holds the index of the reward row. The two are drawn
 * separately, so between `MakeQuestType` and `MakeQuestData` the record still has the previous
 * reward, or none.
 */
#include "player/operations/quests.h"

#include "engine/core/random.h"
#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

const DT::QuestType& Quests::MakeQuestType() {
  // The table's last two kinds are never drawn.
  const int kinds = int(lookup.tables.dicQuestType.size()) - 2;
  // `Range` leaves out its upper end, hence the + 1: with seven rows, `kinds` is 5 and the draw
  // gives 1 to 5.
  const DT::QuestType& row = lookup.FindQuestType(random.Range(1, kinds + 1));
  save.Set(data.questRewardFlag, false);
  save.Set(data.questType, {row.Index, 0, random.Range(row.MinValue, row.MaxValue)});
  return row;
}

const DT::QuestData& Quests::MakeQuestData() {
  constexpr RewardCode kRewards[] = {RewardCode::Gold, RewardCode::Choco};
  const DT::QuestData* row = lookup.FindQuestData(data.userLv, int(random.Pick(kRewards)));
  if (!row) throw std::out_of_range(fmt::format("level {} lacks a quest reward", data.userLv));
  save.Set(data.questData, {row->Index});
  changed.Emit();
  return *row;
}

const DT::QuestType& Quests::FindQuestType() const { return lookup.FindQuestType(data.questType.at(0)); }

const DT::QuestData& Quests::FindQuestData() const {
  return lookup.tables.dicQuestData.At(data.questData.at(0));
}

void Quests::QuestCount(QuestCountId id) {
  if (!IsRunning() || data.questType[0] != int(id)) return;
  Increase(data.questType[1]);
  save.Save(data.questType);
  changed.Emit();
}

bool Quests::GetQuestReward() {
  if (!CheckQuestReward()) return false;
  const DT::QuestData& reward = FindQuestData();
  // Marked before the grant, so a call back into this method during the grant finds the reward
  // taken.
  save.Set(data.questRewardFlag, true);
  player.wallet.Grant(RewardCode(reward.RewardType), reward.RewardValue, reward.RewardUnit);
  changed.Emit();
  return true;
}

}  // namespace quillmart
