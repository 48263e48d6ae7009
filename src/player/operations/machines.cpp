/*
 * Runs the toy machines on the record's parallel lists, in which a slot index means the same
 * machine everywhere. A batch from `CreateMachineToy` goes into the slot's bin through
 * `SaveMachineToy`, cut to the room left, and leaves for the warehouse through `MoveToWarehouse`.
 * Both ways end in `InitTotalMachineCollectCount`, which recounts the bin, saves it and emits
 * `binChanged`. Upgrades and purchases change the levels and slots and take no payment.
 */
#include "player/operations/machines.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

// Changes made through the returned `Stock` reach the record's lists, but they are not saved until
// `InitTotalMachineCollectCount` runs.
Stock Machines::Bin(int slotIndex) const {
  return {data.machineToyIdList.at(slotIndex), data.machineCollectToyCount.at(slotIndex)};
}

const DT::MachineSpec& Machines::GetMachineSpec(int slotIndex) const {
  const DT::MachineSpec* row = lookup.FindMachineSpec(slotIndex, data.toyMachineLvList.at(slotIndex));
  if (!row) throw std::out_of_range(fmt::format("machine {} has no row for its level", slotIndex));
  return *row;
}

Packet::ToyCollector Machines::GetSlotCollectorPacket(int slotIndex) const {
  const int lv = data.toyCollectorLvList.at(slotIndex);
  const int autoLv = data.autoToyCollectorLvList.at(slotIndex);
  // At automatic level 0 there is no automatic collector, and its row is null.
  return {lv, autoLv, autoLv > 0 ? lookup.FindAutoCollectorSpec(autoLv, slotIndex) : nullptr,
          lookup.FindToyCollectorSpec(lv, slotIndex)};
}

int Machines::GetToyCollectorLimitValue(int slotIndex) const {
  return lookup.GetToyCollectorLimitValue(slotIndex, data.toyCollectorLvList.at(slotIndex),
                                          data.autoToyCollectorLvList.at(slotIndex));
}

Packet::MachineToy Machines::CreateMachineToy(int slotIndex) const {
  // Toy ids start at 1 and slots at 0, so slot 0 makes toy 1.
  const DtToy& toy = lookup.tables.dicToy.At(slotIndex + 1);
  const DtToyData& level = player.collection.LevelData(toy.Id);
  // The division rounds down: a production of 10 at 3 oil each makes 3 toys, and 2 at 5 oil makes
  // 0, which is raised to 1 below. A toy that needs no oil skips the division and comes singly.
  const int amount = level.ConsumeOil == 0 ? 1 : GetMachineSpec(slotIndex).ProductionValue / level.ConsumeOil;
  return {&toy, &level, player.collection.GetToyPacketByToyID(toy.Id), std::max(amount, 1)};
}

int Machines::GetProduceToyID() {
  if (!IsAvailableGenMachineToy()) throw std::logic_error("no toy has been found yet");
  return random.Pick(data.collectToyList);
}

int Machines::GetAddToyAmountValue(int slotIndex, const Packet::MachineToy& toy) const {
  // The limit is held against the count of this toy alone. With a limit of 20 and 18 in the bin, a
  // batch of 5 is cut to 2; a bin already over its limit takes 0.
  const int room = GetToyCollectorLimitValue(slotIndex) - Bin(slotIndex).Count(toy.dtToy->Id);
  return std::max(std::min(toy.amount, room), 0);
}

void Machines::SaveMachineToy(const Packet::MachineToy& toy, int slotIndex) {
  const int amount = GetAddToyAmountValue(slotIndex, toy);
  Log::Debug("amountValue{}", amount);
  Bin(slotIndex).Add(toy.dtToy->Id, amount);
  InitTotalMachineCollectCount(slotIndex);
}

int Machines::MachineToyGetIDIndex(int id, int slotIndex) const { return IndexOf(Bin(slotIndex).ids, id); }

void Machines::MachineToyCollecterMoveToStorage(int slotIndex) {
  Log::Debug("data.machineToyIdList.Count:{}", data.machineToyIdList.size());
  // The largest limit stands for no limit, so the whole bin is moved.
  MoveToWarehouse(slotIndex, INT64_MAX);
}

void Machines::AutoCollect(int slotIndex, int throughtputCount) {
  MoveToWarehouse(slotIndex, throughtputCount);
}

void Machines::MoveToWarehouse(int slotIndex, int64_t limit) {
  Stock bin = Bin(slotIndex);
  // Each pass either uses up the limit or empties the front kind. With 3 of one toy and 5 of the
  // next, a limit of 4 moves 3 and 1 and leaves 4.
  while (limit > 0 && !bin.ids.empty()) {
    const int id = bin.ids.front();
    const int moved = int(std::min<int64_t>(bin.Count(id), limit));
    limit -= moved;
    bin.Take(id, moved);
    // The loop reads the front id again, so an emptied kind has to go for the next one to have its
    // turn.
    bin.RemoveIfEmpty(id);
    player.warehouse.AddToStorage(id, moved);
  }
  InitTotalMachineCollectCount(slotIndex);
}

void Machines::InitTotalMachineCollectCount(int slotIndex) {
  // The total is set to 0 and counted anew from the bin, so it cannot drift from the single
  // counts.
  int& total = data.totalMachineCollectCountList.at(slotIndex) = 0;
  for (const int count : Bin(slotIndex).counts) Increase(total, count);
  save.Save(data.machineToyIdList, data.machineCollectToyCount, data.totalMachineCollectCountList);
  binChanged.Emit(slotIndex);
}

bool Machines::CanUpgradeToyMachine(int slotIndex) const {
  // The next level exists if the table has a row for it; the pointer becomes the answer.
  return lookup.FindMachineSpec(slotIndex, data.toyMachineLvList.at(slotIndex) + 1);
}

bool Machines::CanUpgradeToyCollector(int slotIndex) const {
  const int lv = data.toyCollectorLvList.at(slotIndex);
  // Below the top manual level only the manual table counts. At manual level 5 and automatic level
  // 0 the row for automatic level 1 decides.
  if (lv < kTopManualLevel) return lookup.FindToyCollectorSpec(lv + 1, slotIndex);
  return lookup.FindAutoCollectorSpec(data.autoToyCollectorLvList.at(slotIndex) + 1, slotIndex);
}

void Machines::UpgradeToyMachine(int slotIndex) {
  if (!CanUpgradeToyMachine(slotIndex)) return;
  ++data.toyMachineLvList[slotIndex];
  save.Save(data.toyMachineLvList);
}

void Machines::UpgradeToyCollector(int slotIndex) {
  if (!CanUpgradeToyCollector(slotIndex)) return;
  // This must choose the same list as `CanUpgradeToyCollector` has checked: level 4 goes to manual
  // 5, and the upgrade after that to automatic 1.
  const bool manual = data.toyCollectorLvList[slotIndex] < kTopManualLevel;
  IntList& levels = manual ? data.toyCollectorLvList : data.autoToyCollectorLvList;
  ++levels[slotIndex];
  save.Save(levels);
}

void Machines::PurchaseMachineSlot() {
  // `Count()` is the index the new slot will get, so without a level 1 row for it nothing is
  // bought.
  if (!lookup.FindMachineSpec(Count(), 1)) return;
  // All seven lists grow together, as each is read by slot index; a list left out would make `at`
  // throw for the new slot.
  data.toyMachinePurchase.push_back(true);
  data.totalMachineCollectCountList.push_back(0);
  data.machineToyIdList.emplace_back();
  data.machineCollectToyCount.emplace_back();
  data.toyMachineLvList.push_back(1);
  data.toyCollectorLvList.push_back(1);
  data.autoToyCollectorLvList.push_back(0);
  save.Save(data.toyMachinePurchase, data.totalMachineCollectCountList, data.machineToyIdList,
            data.machineCollectToyCount, data.toyMachineLvList, data.toyCollectorLvList,
            data.autoToyCollectorLvList);
}

}  // namespace quillmart
