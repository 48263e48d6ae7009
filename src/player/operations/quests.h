#pragma once

#include "data/quest_count_id.h"
#include "data/rows/reward_rows.h"
#include "player/operations/family.h"

namespace quillmart {

/// The running quest and its reward.
class Quests : public Family {
 public:
  using Family::Family;

  /// Starts a new quest. Follow it with `MakeQuestData`.
  const DT::QuestType& MakeQuestType();
  /// Chooses its reward, by the player's level.
  const DT::QuestData& MakeQuestData();

  bool IsRunning() const { return !data.questType.empty(); }
  // These four throw without a quest.
  const DT::QuestType& FindQuestType() const;
  const DT::QuestData& FindQuestData() const;
  int Done() const { return data.questType.at(1); }
  int Target() const { return data.questType.at(2); }

  /// Counts the event if the quest asks for it.
  void QuestCount(QuestCountId id);
  /// Whether the target is reached and the reward not yet taken.
  bool CheckQuestReward() const { return IsRunning() && Done() >= Target() && !data.questRewardFlag; }
  /// Grants the reward if it is due, and marks it as taken in the same frame.
  bool GetQuestReward();

  Signal<> changed;
};

}  // namespace quillmart
