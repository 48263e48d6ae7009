/*
 * Toys move from the warehouse to a truck and from the truck to a country's stock. `Stock` joins
 * the id and count lists by reference, so its changes land in the record and both lists must be
 * saved together. Loading cuts each amount to what is stored, and unloading empties the truck.
 */
#include "player/operations/warehouse.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

BigInt Warehouse::GetTotalStorageToyCount() const {
  // The sum is a `BigInt` because many int counts together can pass the range of an int.
  BigInt total;
  for (const int count : data.storageToyCountList) total += count;
  return total;
}

void Warehouse::AddToStorage(int toyID, int amount) {
  Stock{data.storageToyIdList, data.storageToyCountList}.Add(toyID, amount);
  save.Save(data.storageToyIdList, data.storageToyCountList);
  changed.Emit();
}

void Warehouse::MinusStorageAmount(const Packet::DeliveryToy& toy) {
  Stock stock{data.storageToyIdList, data.storageToyCountList};
  stock.Take(toy.id, toy.amount);
  // `Take` leaves an entry of 0 behind, so the removal has to come after it.
  stock.RemoveIfEmpty(toy.id);
  save.Save(stock.ids, stock.counts);
  changed.Emit();
}

void Warehouse::StorageUpgrade() {
  // The level rises only if the table has a row for the next one.
  if (lookup.FindStorageSpecByLv(data.storageLv + 1)) save.Set(data.storageLv, data.storageLv + 1);
}

void Warehouse::DeliveryUpgrade() {
  if (lookup.FindDeliverySpec(data.deliveryLv + 1)) save.Set(data.deliveryLv, data.deliveryLv + 1);
}

void Warehouse::SelectDelivery(int code) { save.Set(data.deliveryPopupSelectCode, code); }

void Warehouse::StorageToDelivery(int deliveryTruckCode, std::vector<Packet::DeliveryToy> deliveryToyList) {
  // The truck carries what the warehouse had and no more, so that no toy is made on the road.
  Stock stock{data.storageToyIdList, data.storageToyCountList};
  for (Packet::DeliveryToy& toy : deliveryToyList) {
    // The count is read afresh for each row, so rows of the same toy share the stock: with 5
    // stored, two rows of 4 load 4 and 1. A negative amount becomes 0.
    toy.amount = std::clamp(toy.amount, 0, stock.Count(toy.id));
    stock.Take(toy.id, toy.amount);
    stock.RemoveIfEmpty(toy.id);
  }
  auto& loads = data.deliveryToyLists;
  (deliveryTruckCode < std::ssize(loads) ? loads.at(deliveryTruckCode) : loads.emplace_back()) =
      std::move(deliveryToyList);
  save.Save(loads, stock.ids, stock.counts);
  changed.Emit();
}

void Warehouse::DeliveryToBuilding(int buildingIndex, int deliveryTruckCode) {
  if (deliveryTruckCode >= std::ssize(data.deliveryToyLists)) return;
  // The exchange empties the truck before its first toy is handed over, so a second call delivers
  // nothing. The emptied truck keeps its place, and the other truck numbers stay valid.
  for (const Packet::DeliveryToy& toy : std::exchange(data.deliveryToyLists.at(deliveryTruckCode), {}))
    player.countries.AddBuildingStorageAmount(buildingIndex, toy);
  save.Save(data.deliveryToyLists);
}

void Warehouse::DeliverStoredLoads() {
  // Country code 1 is building index 0.
  for (int truck = 0; truck < std::ssize(data.deliveryToyLists); ++truck)
    DeliveryToBuilding(data.deliveryPopupSelectCode - 1, truck);
}

}  // namespace quillmart
