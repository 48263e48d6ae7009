#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// The toys in the warehouse and on the trucks.
class Warehouse : public Family {
 public:
  using Family::Family;

  BigInt GetTotalStorageToyCount() const;
  void AddToStorage(int toyID, int amount);
  /// A toy that runs out loses its entry.
  void MinusStorageAmount(const Packet::DeliveryToy& toy);

  // Pay first. An upgrade does nothing at the table's last level.
  void StorageUpgrade();
  void DeliveryUpgrade();

  /// Chooses the country that the trucks drive to.
  void SelectDelivery(int code);
  /// Loads a truck from the warehouse, in place of what it carried. An amount is cut to what is stored.
  void StorageToDelivery(int deliveryTruckCode, std::vector<Packet::DeliveryToy> deliveryToyList);
  /// Unloads a truck into the stock of a building, whose index is its country code less one.
  void DeliveryToBuilding(int buildingIndex, int deliveryTruckCode);
  /// Unloads every truck in the chosen country: for the loads that were on the road when the game ended.
  void DeliverStoredLoads();

  Signal<> changed;  ///< What the warehouse holds.
};

}  // namespace quillmart
