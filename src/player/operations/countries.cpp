/*
 * Answers which buildings and floors are open, and keeps a stock of toys for each building in two
 * parallel lists of lists. Deliveries name their building by index, while wishes are checked
 * against and taken from the building where the player stays. Changes to the stock end in
 * `SaveBuildingStorage`, which saves both lists and then tells the listeners.
 */
#include "player/operations/countries.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

bool Countries::BuildingOpenCheck(int countryCode) const {
  return lookup.BuildingOpenCheck(countryCode, data.userLv);
}

bool Countries::FloorOpenCheck(int slotCode) const {
  return DTHandler::FloorOpenCheck(slotCode, data.openStoreSlotCount, data.userStayBuildingID);
}

void Countries::OpenBuildingSlot() { save.Set(data.openStoreSlotCount, data.openStoreSlotCount + 1); }

Stock Countries::StockOf(int buildingIndex) {
  // Fills up to the index with empty stocks: with one building, index 3 leaves four. A negative
  // index adds nothing and makes `at` throw.
  while (std::ssize(data.buildingStorageToyIDList) <= buildingIndex) {
    data.buildingStorageToyIDList.emplace_back();
    data.buildingStorageToyCountList.emplace_back();
  }
  return {data.buildingStorageToyIDList.at(buildingIndex),
          data.buildingStorageToyCountList.at(buildingIndex)};
}

void Countries::SaveBuildingStorage() {
  save.Save(data.buildingStorageToyIDList, data.buildingStorageToyCountList);
  stockChanged.Emit();
}

void Countries::BuildNewBuilding() {
  // The index just past the end makes `StockOf` add exactly one stock.
  StockOf(int(data.buildingStorageToyIDList.size()));
  SaveBuildingStorage();
}

void Countries::AddBuildingStorageAmount(int buildingIndex, const Packet::DeliveryToy& toy) {
  StockOf(buildingIndex).Add(toy.id, toy.amount);
  SaveBuildingStorage();
}

int Countries::ToyBuildingStorageCount(int id) const {
  // With no building set the index is -1, which turns into a huge `size_t` and so gives 0 below.
  const size_t building = GetBuildingIDForIndex();
  if (building >= data.buildingStorageToyIDList.size()) return 0;
  return Stock{data.buildingStorageToyIDList[building], data.buildingStorageToyCountList[building]}.Count(id);
}

bool Countries::ToyBuildingStorageAmountCheck(const WishList& wishList) const {
  std::map<int, int> wished;
  for (const StoreCustomerWishList& wish : wishList) {
    // Wishes for the same toy are summed: with 4 in stock, wishes for 2 and 3 fail at the second,
    // as 5 exceeds 4. An empty list passes.
    if ((wished[wish.toyID] += wish.toyCount) > ToyBuildingStorageCount(wish.toyID)) return false;
  }
  return true;
}

// It does not check the stock itself, so call `ToyBuildingStorageAmountCheck` first.
void Countries::MinusToyCountByWishList(const WishList& wishList) {
  for (const StoreCustomerWishList& wish : wishList)
    StockOf(GetBuildingIDForIndex()).Take(wish.toyID, wish.toyCount);
  SaveBuildingStorage();
}

}  // namespace quillmart
