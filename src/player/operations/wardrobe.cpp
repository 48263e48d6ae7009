/*
 * Owned pieces are kept as lists of costume ids, and outfits refer to them by position. Pieces are
 * only appended here, one part or a whole costume at a time, and `SaveCostume` then stores the set
 * and emits `changed`. The equip checks compare positions, which mean something only within one
 * set.
 */
#include "player/operations/wardrobe.h"

#include "engine/core/random.h"
#include "player/debug_player_manager.h"
#include "player/record/costume_set.h"

namespace quillmart {
namespace {

const IntList& BoxPieces(const DTManager& tables, Wardrobe::Sex sex, Wardrobe::Grade grade) {
  const bool boy = sex == Wardrobe::Sex::Men;
  if (grade == Wardrobe::Grade::U) return boy ? tables.UCostumeBList : tables.UCostumeGList;
  if (grade == Wardrobe::Grade::R) return boy ? tables.RCostumeBList : tables.RCostumeGList;
  // Any grade other than U and R falls through to the N lists.
  return boy ? tables.NCostumeBList : tables.NCostumeGList;
}

}  // namespace

const IntList& Wardrobe::Owned(int avatarType, GameEnum::Costume part) const {
  // The set holds references, so the list returned below is the record's own and outlives this
  // local.
  const CostumeSet set = CostumeSet::Of(data, avatarType);
  switch (part) {
    case GameEnum::Costume::Hair:
      // The girl's hair layer reads `hair` and the boy's reads `backHair`. Pieces are appended to
      // both lists together, so a position means the same piece in either.
      return avatarType == 0 ? set.hair : set.backHair;
    case GameEnum::Costume::Face:
      return set.face;
    case GameEnum::Costume::Arm:
      return set.arm;
    case GameEnum::Costume::Cloth:
      return set.cloth;
    case GameEnum::Costume::Leg:
      return set.leg;
  }
  throw std::invalid_argument("there is no such costume part");
}

int Wardrobe::MakeCostumePart(Sex sex, Grade grade, PartsOption partsOption) {
  const int id = random.Pick(BoxPieces(lookup.tables, sex, grade));
  const CostumeSet set = CostumeSet::Of(data, int(sex));
  // Appends the one id to every list of the group, which keeps their positions in step. A Hair
  // piece goes to the back hair, hair and face lists.
  const auto addTo = [id](auto&... lists) { (lists.push_back(id), ...); };
  if (partsOption == PartsOption::Hair) addTo(set.backHair, set.hair, set.face);
  if (partsOption == PartsOption::Cloth) addTo(set.arm, set.cloth);
  if (partsOption == PartsOption::Shoes) addTo(set.leg);
  SaveCostume(int(sex));
  return id;
}

void Wardrobe::MakeCostumeSet(int sex, int costumeID) {
  // `CostumeSet::Of` takes any type but 0 for the boy's, so without this check a sex of 2 would
  // add to his set.
  if (sex != int(Sex::Girl) && sex != int(Sex::Men)) return;
  CostumeSet::Of(data, sex).AddWhole(costumeID);
  SaveCostume(sex);
}

void Wardrobe::SaveCostume(int avatarType) {
  for (IntList* list : CostumeSet::Of(data, avatarType).Lists()) save.Save(*list);
  changed.Emit();
}

bool Wardrobe::CheckEquipCurrentAvatar(const Packet::Avatar& avatar, GameEnum::Costume costumeType,
                                       int index) {
  // Only these three parts are compared. Face and Arm answer false whatever the index.
  return (costumeType == GameEnum::Costume::Hair && avatar.backHairWear == index) ||
         (costumeType == GameEnum::Costume::Cloth && avatar.clothWerar == index) ||
         (costumeType == GameEnum::Costume::Leg && avatar.legWear == index);
}

bool Wardrobe::CheckEquipSomeoneAvatar(GameEnum::Costume costumeType, int index,
                                       const Packet::Avatar& avatar) const {
  return std::ranges::any_of(player.staff.DBAvatar(), [&](const auto& entry) {
    const Packet::Avatar& other = entry.second;
    // The avatar itself is skipped by id, and the other set by type, since position 3 there is a
    // piece of a different list.
    return other.avatarID != avatar.avatarID && other.avatarType == avatar.avatarType &&
           CheckEquipCurrentAvatar(other, costumeType, index);
  });
}

}  // namespace quillmart
