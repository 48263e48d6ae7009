#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// Which toy or gift bundle lies on which slot of the merge board.
class ResearchBoard : public Family {
 public:
  using Family::Family;

  /// Places a new toy, in place of whatever the slot held.
  void GenResearchToy(int num, int id);
  /// Adds an entry as it is: a fever's gift is `kGiftBundleId`.
  void GenFeverTime(int num, int id);
  void DestroyReserchToy(int positionNum);
  /// Takes a toy off without saving, so that it is still there if the game ends before it is sold.
  void RemoveResearchToyByPositionNum(int positionNum);
  /// Moves a toy to an empty slot, or swaps it with what lies there.
  void ChangePositionResearchPositon(int currentSlot, int targetSlot);
  /// Rewrites the whole board after a merge, each entry [slot, toy id], and counts the merge.
  void MergeReserchToy(IntRows entries);
  /// Pay first. Does nothing at the last level.
  void UpgradeResearchSlot();

  /// Whether fewer slots are taken than are open.
  bool HasRoom() const { return std::ssize(data.researchToyList) < data.researchSlotCount; }
  /// The place of the first entry with that toy; 0 when there is none.
  int GetResearchToyByToyID(int id) const;

  /// The entries or the number of open slots.
  Signal<> changed;

 private:
  void SaveResearchToy();
};

}  // namespace quillmart
