#pragma once

#include "player/operations/family.h"
#include "player/record/wish.h"

namespace quillmart {

struct Stock;

/// Where the player stays, which floors are open, and the stock delivered to each country's building.
class Countries : public Family {
 public:
  using Family::Family;

  /// Not saved: every start is in the first country.
  void MoveCountry(int buildingCode) { data.userStayBuildingID = buildingCode; }
  int GetBuildingIDForIndex() const { return data.userStayBuildingID - 1; }
  /// The number of a floor of the present building among the floors of all, from 1.
  int GlobalSlotNumber(int slotCode) const { return GetBuildingIDForIndex() * kFloorsPerBuilding + slotCode; }
  bool BuildingOpenCheck(int countryCode) const;
  bool FloorOpenCheck(int slotCode) const;
  void OpenBuildingSlot();

  /// Adds an empty stock for one more building.
  void BuildNewBuilding();
  void AddBuildingStorageAmount(int buildingIndex, const Packet::DeliveryToy& toy);

  // The stock of the present building.
  int ToyBuildingStorageCount(int id) const;
  bool ToyBuildingStorageAmountCheck(const WishList& wishList) const;
  void MinusToyCountByWishList(const WishList& wishList);

  Signal<> stockChanged;

 private:
  /// Creates the lists of a building that has none yet.
  Stock StockOf(int buildingIndex);
  void SaveBuildingStorage();
};

}  // namespace quillmart
