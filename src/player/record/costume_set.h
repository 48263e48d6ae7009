#pragma once

#include <array>

#include "player/record/player_data.h"

namespace quillmart {

/// The id of the costume in which every clerk arrives.
constexpr int kStarterCostume = 1;

/// The six lists of owned pieces of one set. Avatar type 0 is the girl's, any other the boy's.
struct CostumeSet {
  static CostumeSet Of(PlayerData& data, int avatarType) {
    if (avatarType == 0) {
      return {data.costumeHairList,  data.costumeBackHairList, data.costumeFaceList,
              data.costumeClothList, data.costumeArmList,      data.costumeLegWearList};
    }
    return {data.costumeBHairList,  data.costumeBBackHairList, data.costumeBFaceList,
            data.costumeBClothList, data.costumeBArmList,      data.costumeBLegWearList};
  }

  std::array<IntList*, 6> Lists() const { return {&hair, &backHair, &face, &cloth, &arm, &leg}; }

  void AddWhole(int costumeID) const {
    for (IntList* list : Lists()) list->push_back(costumeID);
  }

  IntList &hair, &backHair, &face, &cloth, &arm, &leg;
};

/// Clerk number `id`, fresh and in a starter costume that is added to the set.
Packet::Avatar NewClerk(PlayerData& data, int id, int avatarType, int buildingCode, int slotCode);

}  // namespace quillmart
