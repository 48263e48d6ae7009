#pragma once

#include "player/operations/family.h"

namespace quillmart {

struct Stock;

/// The toy machines and the bins of their collectors, by slot index from 0.
class Machines : public Family {
 public:
  using Family::Family;

  /// From this level on a collector's upgrades raise its automatic level.
  static constexpr int kTopManualLevel = 5;

  int Count() const { return int(data.toyMachinePurchase.size()); }
  const DT::MachineSpec& GetMachineSpec(int slotIndex) const;
  Packet::ToyCollector GetSlotCollectorPacket(int slotIndex) const;
  int GetToyCollectorLimitValue(int slotIndex) const;

  /// The machines run only once a toy has been found.
  bool IsAvailableGenMachineToy() const { return !data.collectToyList.empty(); }
  /// The batch that the machine makes. A toy not yet found is made at level 1.
  Packet::MachineToy CreateMachineToy(int slotIndex) const;
  /// Any toy of a collection that is not empty.
  int GetProduceToyID();

  /// How much of the batch fits into the bin.
  int GetAddToyAmountValue(int slotIndex, const Packet::MachineToy& toy) const;
  /// Puts that much into the bin.
  void SaveMachineToy(const Packet::MachineToy& toy, int slotIndex);
  /// The toy's place in the bin, or -1.
  int MachineToyGetIDIndex(int id, int slotIndex) const;
  /// Empties the bin into the warehouse, and resets its total.
  void MachineToyCollecterMoveToStorage(int slotIndex);
  /// Moves that many toys at most, the oldest kind first.
  void AutoCollect(int slotIndex, int throughtputCount);
  /// Brings the slot's total into line with its bin, which makes it 0 after a pick-up.
  void InitTotalMachineCollectCount(int slotIndex);

  // Pay first. An upgrade does nothing at the table's last level.
  bool CanUpgradeToyMachine(int slotIndex) const;
  bool CanUpgradeToyCollector(int slotIndex) const;
  void UpgradeToyMachine(int slotIndex);
  void UpgradeToyCollector(int slotIndex);
  void PurchaseMachineSlot();

  Signal<int> binChanged;  ///< With the slot index.

 private:
  Stock Bin(int slotIndex) const;
  void MoveToWarehouse(int slotIndex, int64_t limit);
};

}  // namespace quillmart
