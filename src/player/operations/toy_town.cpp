/*
 * Keeps the toys set out in the town as rows of [position number, toy id] and their coordinates in
 * a second list. The two lists are matched by place, not by position number. The coordinates may
 * be fewer, since a new toy has none until `SetToyTownPosition` is called. Points from these toys
 * and from bought decorations together decide `CompareDecoPoint`.
 */
#include "player/operations/toy_town.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

void ToyTown::GenStorageResearchToy(int positionNum, int toyID) {
  data.storageResearchList.push_back({positionNum, toyID});
  save.Save(data.storageResearchList);
  changed.Emit();
}

void ToyTown::DestroyStorageToy(int positionNum) {
  const int place = IndexOfRow(data.storageResearchList, positionNum);
  if (place < 0) return;
  data.storageResearchList.erase(data.storageResearchList.begin() + place);
  auto& positions = data.toytownPositionList;
  // The same place must go from both lists, or the toys behind it would take over their
  // neighbours' coordinates. The toy may not have any yet.
  if (place < std::ssize(positions)) positions.erase(positions.begin() + place);
  save.Save(data.storageResearchList, positions);
  changed.Emit();
}

void ToyTown::SetToyTownPosition(int positionNum, Vec2 position) {
  const int place = IndexOfRow(data.storageResearchList, positionNum);
  if (place < 0) return;
  auto& positions = data.toytownPositionList;
  // Toys in between that have no coordinates get this position too: with one entry and place 3,
  // the list grows to four.
  if (place >= std::ssize(positions)) positions.resize(place + 1, {position, 0});
  positions[place] = {position, 0};
  save.Save(positions);
}

std::optional<Vec2> ToyTown::GetToytownPosition(int positionNum) const {
  const int place = IndexOfRow(data.storageResearchList, positionNum);
  if (place < 0 || place >= std::ssize(data.toytownPositionList)) return std::nullopt;
  return Vec2(data.toytownPositionList[place]);
}

int ToyTown::FreePositionNumber() const {
  // Gaps are used again: with 0, 1 and 3 taken, the answer is 2.
  int number = 0;
  while (IndexOfRow(data.storageResearchList, number) >= 0) ++number;
  return number;
}

void ToyTown::UpgradeStorageResearchSlot() {
  const int level = data.researchStoragePurchaseSlotCount + 1;
  const DT::StorageResearchSlotData& row = lookup.FindStorageResearchSlotData(level);
  if (row.PurchaseLv != level) return;
  save.Set(data.researchStoragePurchaseSlotCount, level);
  save.Set(data.storageResearchSlotCount, row.Count);
  changed.Emit();
}

void ToyTown::PurchaseDecoItem(const DT::ToyTownDecoItem& item) {
  // A repeated purchase adds no second entry and no further affection or residents.
  if (!DecoPurchaseCheck(item)) {
    data.purchaseDecoItemList.push_back(item.Index);
    Increase(data.affectionPoint, item.Affection);
    Increase(data.toyResident, item.Resident);
  }
  save.Save(data.purchaseDecoItemList, data.affectionPoint, data.toyResident);
  changed.Emit();
}

bool ToyTown::DecoPurchaseCheck(const DT::ToyTownDecoItem& item) const {
  return Holds(data.purchaseDecoItemList, item.Index);
}

int ToyTown::GetAllDecoPoint() const {
  int points = 0;
  for (const IntList& entry : data.storageResearchList)
    Increase(points, player.collection.LevelData(entry[1]).DecoPoint);
  return points;
}

int ToyTown::DecoPoints() const {
  int points = GetAllDecoPoint();
  Increase(points, data.affectionPoint);
  return points;
}

bool ToyTown::CompareDecoPoint(int decoCon) const {
  if (DecoPoints() >= decoCon) return true;
  // A shortfall is also shown to the player, so this suits an attempt rather than a silent query.
  player.noticeRaised.Emit(NoticeId::NotEnoughDecoPoint, {});
  return false;
}

}  // namespace quillmart
