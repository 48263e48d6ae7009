/*
 * Adds the starter costume to a set, then makes a clerk who wears it. The lists are changed but
 * not saved here.
 */
#include "player/record/costume_set.h"

namespace quillmart {

Packet::Avatar NewClerk(PlayerData& data, int id, int avatarType, int buildingCode, int slotCode) {
  constexpr int kFirstStamina = 2;
  const CostumeSet set = CostumeSet::Of(data, avatarType);
  set.AddWhole(kStarterCostume);
  // Counts only after `AddWhole`: the last position is then the piece just added, 0 in a list that
  // was empty.
  const auto last = [](const IntList& list) { return int(list.size()) - 1; };
  return {.avatarType = avatarType,
          ._uid = id,
          .avatarID = id,
          .faceWear = last(set.face),
          .backHairWear = last(set.backHair),
          .clothWerar = last(set.cloth),
          .legWear = last(set.leg),
          .lv = 1,
          .building_uid = buildingCode,
          .floor_uid = slotCode,
          .index = id - 1,
          .stamina = kFirstStamina};
}

}  // namespace quillmart
