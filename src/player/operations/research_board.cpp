/*
 * Keeps the merge board as rows of [slot, toy id], found by slot number and held in no particular
 * slot order. Edits change the rows in memory and then call `SaveResearchToy`, which writes them
 * and signals. `RemoveResearchToyByPositionNum` does neither, which lets `GenResearchToy` replace
 * a toy with a single save.
 */
#include "player/operations/research_board.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

void ResearchBoard::SaveResearchToy() {
  save.Save(data.researchToyList, data.toygenCount);
  changed.Emit();
}

void ResearchBoard::GenResearchToy(int num, int id) {
  RemoveResearchToyByPositionNum(num);
  data.researchToyList.push_back({num, id});
  ++data.toygenCount;
  // The first two tutorial steps each ask for one toy.
  if (data.toygenCount <= 2) player.tutorialStepDone.Emit(int(data.toygenCount));
  SaveResearchToy();
}

void ResearchBoard::GenFeverTime(int num, int id) {
  // Does not raise `toygenCount`, so a gift never advances the tutorial.
  data.researchToyList.push_back({num, id});
  SaveResearchToy();
}

void ResearchBoard::DestroyReserchToy(int positionNum) {
  const int place = IndexOfRow(data.researchToyList, positionNum);
  if (place < 0) return;
  data.researchToyList.erase(data.researchToyList.begin() + place);
  SaveResearchToy();
}

void ResearchBoard::RemoveResearchToyByPositionNum(int positionNum) {
  std::erase_if(data.researchToyList, [&](const IntList& entry) { return entry[0] == positionNum; });
}

void ResearchBoard::ChangePositionResearchPositon(int currentSlot, int targetSlot) {
  const int moved = IndexOfRow(data.researchToyList, currentSlot);
  // Both places are looked up before either row changes, since after the first write two rows
  // would name the target slot. Swapping slots 2 and 5 turns [2, 7] and [5, 9] into [5, 7] and [2,
  // 9].
  const int displaced = IndexOfRow(data.researchToyList, targetSlot);
  if (moved < 0) return;
  data.researchToyList[moved][0] = targetSlot;
  if (displaced >= 0) data.researchToyList[displaced][0] = currentSlot;
  SaveResearchToy();
}

void ResearchBoard::MergeReserchToy(IntRows entries) {
  // The given rows replace the board whole, so an entry left out of them is gone.
  data.researchToyList = std::move(entries);
  SaveResearchToy();
  player.achievements.AchievementCountUp(Achievement::Merge);
}

void ResearchBoard::UpgradeResearchSlot() {
  const int level = data.researchPurchaseSlotCount + 1;
  const DT::ResearchSlotData& row = lookup.FindResearchSlotData(level);
  // A row for another level means that the table has none for this one.
  if (row.PurchaseLv != level) return;
  save.Set(data.researchPurchaseSlotCount, level);
  // An upgrade never lowers the number of open slots.
  save.Set(data.researchSlotCount, std::max(row.Count, data.researchSlotCount));
  changed.Emit();
}

int ResearchBoard::GetResearchToyByToyID(int id) const {
  const auto found =
      std::ranges::find_if(data.researchToyList, [&](const IntList& entry) { return entry[1] == id; });
  return found == data.researchToyList.end() ? 0 : int(found - data.researchToyList.begin());
}

}  // namespace quillmart
