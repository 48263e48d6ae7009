/*
 * Reads the player's record from the store and then sets up what is built on it, which is why the
 * load comes first and `loaded` last.
 */
#include "player/debug_player_manager.h"

namespace quillmart {

DebugPlayerManager::DebugPlayerManager(Node& node, KeyValueStore& store, const DTHandler& lookup)
    : Component(node), lookup(lookup), save(*this, data, store, lookup) {}

void DebugPlayerManager::Load() {
  save.LoadAll();
  staff.MakeData();
  achievements.MakeAchievement();
  // A record that has a quest type but no quest data yet gets its data here.
  if (!data.questType.empty() && data.questData.empty()) quests.MakeQuestData();
  if (data.leaveProfitValue.empty()) idleProfit.CalcLeaveProfit();
  clock.CheckDate();
  clock.ticked.Connect(*this, [this] { playTime.FollowClock(); });
  loaded.Emit();
}

}  // namespace quillmart
