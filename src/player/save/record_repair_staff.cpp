/*
 * Repairs the costume lists and the clerks who wear from them. `MendStaff` mends the lists of both
 * avatar types first, because a clerk's wear is a place in those lists and can only be checked
 * once parallel lists have equal lengths. It then collects the usable rows by clerk id, mends each
 * clerk, and writes the rows and the id list anew. Wages and unpaid clerks are checked last,
 * against the finished staff.
 */
#include "player/record/costume_set.h"
#include "player/save/record_repair.h"

namespace quillmart {
namespace {

// Clerks are hired floor by floor and country by country, so a clerk's number tells its place.
int BuildingOf(int clerkId) { return (clerkId - 1) / kFloorsPerBuilding + 1; }
// With F floors per building, clerk F works on floor F of building 1, and clerk F + 1 on floor 1
// of building 2.
int FloorOf(int clerkId) { return (clerkId - 1) % kFloorsPerBuilding + 1; }

}  // namespace

void RecordRepair::MendPieces(std::initializer_list<IntList*> lists, int avatarType) const {
  const IntList longest = *std::ranges::max(lists, {}, &IntList::size);
  for (IntList* list : lists) {
    // A shorter list takes its missing tail from the longest one: 5 beside 5, 7, 8 becomes 5, 7,
    // 8.
    list->insert(list->end(), longest.begin() + std::ssize(*list), longest.end());
    // A bad piece is replaced, not dropped: the outfits point at the places behind it.
    for (int& id : *list) {
      const bool known = avatarType == 0 ? tables.dicCostume.Contains(id) : tables.dicCostumeB.Contains(id);
      if (!known) id = kStarterCostume;
    }
  }
}

void RecordRepair::MendCostumes(int avatarType) {
  const CostumeSet set = CostumeSet::Of(data, avatarType);
  MendPieces({&set.hair, &set.backHair, &set.face}, avatarType);
  MendPieces({&set.cloth, &set.arm}, avatarType);
  MendPieces({&set.leg}, avatarType);
}

void RecordRepair::MendWear(int& position, std::initializer_list<IntList*> lists) const {
  const int owned = int((*lists.begin())->size());
  if (position >= 0 && position < owned) return;
  const bool listsAreAbsent =
      std::ranges::none_of(lists, [&](const IntList* list) { return IsStored(*list); });
  // A place past the end is kept only if none of the lists was stored; the lists then grow to
  // reach it. Otherwise the clerk gets a new starter piece at the end. With 2 pieces owned and a
  // position of 5, absent lists grow to 6, while stored ones grow to 3 and the position becomes 2.
  if (!listsAreAbsent || position < 0 || position >= FloorCount()) position = owned;
  for (IntList* list : lists) list->resize(position + 1, kStarterCostume);
}

void RecordRepair::MendClerk(Packet::Avatar& clerk) {
  clerk.avatarID = clerk._uid;
  if (clerk.avatarType != 1) clerk.avatarType = 0;
  clerk.lv = std::max(clerk.lv, 1);
  clerk.stamina = std::max(clerk.stamina, 0);
  if (!lookup.FindBuildingData(clerk.building_uid)) clerk.building_uid = BuildingOf(clerk._uid);
  if (clerk.floor_uid < 1 || clerk.floor_uid > kFloorsPerBuilding) clerk.floor_uid = FloorOf(clerk._uid);

  const CostumeSet set = CostumeSet::Of(data, clerk.avatarType);
  const bool hairIsOnePiece = clerk.faceWear == clerk.backHairWear;
  MendWear(clerk.backHairWear, {&set.hair, &set.backHair, &set.face});
  // Without this, a face that shared the back hair's bad place would get a second new piece of its
  // own, and the two would no longer match.
  if (hairIsOnePiece) clerk.faceWear = clerk.backHairWear;
  MendWear(clerk.faceWear, {&set.hair, &set.backHair, &set.face});
  MendWear(clerk.clothWerar, {&set.cloth, &set.arm});
  MendWear(clerk.legWear, {&set.leg});
}

void RecordRepair::MendStaff() {
  MendCostumes(0);
  MendCostumes(1);

  std::map<int, Packet::Avatar> clerks;
  for (const IntList& row : data.userAvatarDataList) {
    // A later row with the same id replaces the earlier one.
    if (row.size() >= Packet::Avatar::kRowLength && row[0] >= 1 && row[0] <= FloorCount())
      clerks[row[0]] = Packet::Avatar::FromRow(row);
  }
  for (auto& [id, clerk] : clerks) MendClerk(clerk);

  // The numbers must run without a gap, so a new clerk steps in for one that was lost among the others.
  const int staffCount = clerks.empty() ? 0 : clerks.rbegin()->first;
  data.userAvatarDataList.clear();
  data.userAvatarID.clear();
  for (int id = 1; id <= staffCount; ++id) {
    // Rows for clerks 1 and 4 alone give a staff of four, with new clerks as 2 and 3.
    if (!clerks.contains(id)) clerks[id] = NewClerk(data, id, 0, BuildingOf(id), FloorOf(id));
    data.userAvatarDataList.push_back(clerks[id].ToRow());
    data.userAvatarID.push_back(id);
  }

  if (!IsStored(data.openStoreSlotCount)) data.openStoreSlotCount = staffCount;
  data.openStoreSlotCount = std::min(data.openStoreSlotCount, FloorCount());
  FitEntries(
      data.noPayAvatarID, [&](int id) { return clerks.contains(id); }, {}, 0);
  std::erase_if(data.dailyHirePayList, [&](const IntList& wage) {
    return wage.size() != 3 || !IsPair(wage[0], wage[1]) || !clerks.contains(wage[2]);
  });
}

}  // namespace quillmart
