/*
 * Works out what a country gives and how many of its floors are open, from the tables and the
 * player's record.
 */
#include "store/world/country_reward.h"

namespace quillmart {
namespace {

// The first id is for avatar type 0, the second for type 1.
std::array<int, 2> CostumesOf(GameEnum::Building country) {
  switch (country) {
    case GameEnum::Building::Korea:
      return {32, 23};
    case GameEnum::Building::America:
      return {33, 24};
    case GameEnum::Building::Germany:
      return {34, 25};
    default:
      return {31, 22};
  }
}

}  // namespace

CountryReward CountryReward::Of(const DTHandler& dt, int buildingCode) {
  const DT::BuildingData* country = dt.FindBuildingData(buildingCode);
  if (!country) throw std::out_of_range(fmt::format("there is no country {}", buildingCode));
  return {buildingCode,
          CostumesOf(GameEnum::Building(buildingCode)),
          {country->RewardToyId1, country->RewardToyId2}};
}

int CountryReward::OpenFloors(const PlayerData& data) const {
  // The record holds one count for all countries, filled in order of their codes. With 7 floors
  // open, country 1 has 5, country 2 has 2, and country 3 gets 0 from -3.
  return std::clamp(data.openStoreSlotCount - kFloorsPerBuilding * (buildingCode - 1), 0, kFloorsPerBuilding);
}

}  // namespace quillmart
