/*
 * Adds experience to a running total and derives level-ups from it; a level-up takes nothing off
 * that total.
 */
#include "player/operations/progress.h"

#include "player/debug_player_manager.h"

namespace quillmart {

void Progress::AddExp(int exp) {
  save.Set(data.exp, data.exp + exp);
  expAdded.Emit();
}

void Progress::UserGetToyCreateExp(const DtToyData& dtToyData) {
  data.exp += dtToyData.ExpPoint;
  save.Save(data.goldList, data.exp);
  UserLvUpdate();
}

void Progress::UserLvUpdate() {
  const DT::LvData* level = lookup.FindLvData(data.userLv);
  // The present level's own row holds the total needed to leave it. Without a row for the next
  // level the player stays, however high the total.
  const bool rises = level && data.exp >= level->TotalExpReq && lookup.FindLvData(data.userLv + 1);
  save.Set(data.userLv, data.userLv + (rises ? 1 : 0));
  (rises ? levelledUp : levelChecked).Emit();
}

bool Progress::MergeAvailCheck(int toyID) const { return lookup.MergeAvailCheck(toyID, data.userLv); }

void Progress::RecodeSaveStory() { save.Set(data.storyFlag, true); }

}  // namespace quillmart
