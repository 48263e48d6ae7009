/*
 * Repairs the toy lists of the record, along with the research board, the toy town, the machines
 * and the warehouse. The methods share one pattern: entries with unknown toys or repeated places
 * are dropped, lists that belong together are kept in step, and levels are lowered to rows that
 * exist. Where a count or level was not stored, some of them derive it from the stored fields
 * around it, so the order of steps within a method matters.
 */
#include "player/save/record_repair.h"

namespace quillmart {

void RecordRepair::MendStock(Stock stock) const {
  FitEntries(
      stock.ids, [&](int id) { return IsToy(id); }, {&stock.counts}, 0);
}

void RecordRepair::MendStocks(IntRows& ids, IntRows& counts, size_t length) const {
  ids.resize(length);
  counts.resize(length);
  for (size_t place = 0; place < length; ++place) MendStock({ids[place], counts[place]});
}

void RecordRepair::MendCollection() {
  // The filler of 1 means that a collected toy without a usable count or level has been collected
  // once and is at level 1.
  FitEntries(
      data.collectToyList, [&](int id) { return IsToy(id); },
      {&data.toyCollectCountList, &data.toyCollectLvList}, 1);
  for (size_t place = 0; place < data.collectToyList.size(); ++place) {
    FitLevel(data.toyCollectLvList[place], 1,
             [&](int lv) { return lookup.FindDtToyData(data.collectToyList[place], lv); });
  }
  data.toyCountList.resize(std::max(data.toyCountList.size(), data.toyCountIDList.size()));
  // A missing id is filled with its own index, so five counts without ids get the ids 0 to 4.
  while (data.toyCountIDList.size() < data.toyCountList.size())
    data.toyCountIDList.push_back(int(data.toyCountIDList.size()));
  MendStock({data.showcaseToyIdList, data.showcaseToyCountList});
}

void RecordRepair::MendBoard() {
  int& level = data.researchPurchaseSlotCount;
  // The lookup's row counts as found only if it carries the level that was asked for.
  const auto hasRow = [&](int lv) { return lookup.FindResearchSlotData(lv).PurchaseLv == lv; };
  const auto slotsAt = [&](int lv) { return lookup.FindResearchSlotData(lv).Count; };
  FitLevel(level, 1, hasRow);

  const int slotLimit = IsStored(data.researchSlotCount) ? data.researchSlotCount : kBoardSlots;
  std::set<int> taken;
  // The insertion into `taken` is tested last, so an entry rejected for another reason does not
  // occupy its slot. Of two good entries for one slot the first stays.
  std::erase_if(data.researchToyList, [&](const IntList& entry) {
    return entry.size() != 2 || entry[0] < 0 || entry[0] >= slotLimit ||
           (entry[1] != kGiftBundleId && !IsToy(entry[1])) || !taken.insert(entry[0]).second;
  });

  // An absent slot count must cover the highest slot in use: if the level gives 4 slots but slot 6
  // is taken, the count becomes 7. An absent level then rises as far as that count pays for, which
  // is why the count is settled first.
  if (!IsStored(data.researchSlotCount))
    data.researchSlotCount = std::max(slotsAt(level), taken.empty() ? 0 : *taken.rbegin() + 1);
  while (!IsStored(level) && hasRow(level + 1) && slotsAt(level + 1) <= data.researchSlotCount) ++level;
}

void RecordRepair::MendTown() {
  IntRows entries;
  std::vector<glm::vec3> positions;
  std::set<int> taken;
  for (size_t place = 0; place < data.storageResearchList.size(); ++place) {
    const IntList& entry = data.storageResearchList[place];
    if (entry.size() != 2 || entry[0] < 0 || !IsToy(entry[1]) || !taken.insert(entry[0]).second) continue;
    entries.push_back(entry);
    // A position is kept or dropped with its entry. If there are fewer positions than entries, the
    // ones kept still belong to the first entries.
    if (place < data.toytownPositionList.size()) positions.push_back(data.toytownPositionList[place]);
  }
  data.storageResearchList = std::move(entries);
  data.toytownPositionList = std::move(positions);

  int& level = data.researchStoragePurchaseSlotCount;
  FitLevel(level, 1, [&](int lv) { return lookup.FindStorageResearchSlotData(lv).PurchaseLv == lv; });
  if (!IsStored(data.storageResearchSlotCount))
    data.storageResearchSlotCount = lookup.FindStorageResearchSlotData(level).Count;

  FitEntries(
      data.purchaseDecoItemList, [&](int index) { return tables.dicToyTownDecoItem.Contains(index); }, {}, 0);
  for (const int index : data.purchaseDecoItemList) {
    const DT::ToyTownDecoItem& item = tables.dicToyTownDecoItem.At(index);
    // Absent totals are rebuilt from the decorations owned, after unknown and repeated ones are
    // gone, so that none is counted twice.
    if (!IsStored(data.affectionPoint)) data.affectionPoint += item.Affection;
    if (!IsStored(data.toyResident)) data.toyResident += item.Resident;
  }
}

void RecordRepair::MendMachines() {
  // No machine is ever given up, so the longest list tells how many there are.
  size_t listed = data.toyMachinePurchase.size();
  if (IsStored(data.toyMachineLvList)) listed = std::max(listed, data.toyMachineLvList.size());
  // Machines count only up to the first one without a level 1 row. The lists below are all cut or
  // filled to this number, which lets the loop index them by slot.
  size_t machines = 0;
  while (machines < listed && lookup.FindMachineSpec(int(machines), 1)) ++machines;

  data.toyMachinePurchase.resize(machines, true);
  data.toyMachineLvList.resize(machines, 1);
  data.toyCollectorLvList.resize(machines, 1);
  data.autoToyCollectorLvList.resize(machines, 0);
  data.totalMachineCollectCountList.resize(machines, 0);
  MendStocks(data.machineToyIdList, data.machineCollectToyCount, machines);
  for (int slot = 0; slot < int(machines); ++slot) {
    FitLevel(data.toyMachineLvList[slot], 1, [&](int lv) { return lookup.FindMachineSpec(slot, lv); });
    FitLevel(data.toyCollectorLvList[slot], 1, [&](int lv) { return lookup.FindToyCollectorSpec(lv, slot); });
    // The least level here is 0, which `FitLevel` accepts without a row.
    FitLevel(data.autoToyCollectorLvList[slot], 0,
             [&](int lv) { return lookup.FindAutoCollectorSpec(lv, slot); });
  }
}

void RecordRepair::MendWarehouse() {
  MendStock({data.storageToyIdList, data.storageToyCountList});
  MendStocks(data.buildingStorageToyIDList, data.buildingStorageToyCountList,
             data.buildingStorageToyIDList.size());
  FitLevel(data.storageLv, 1, [&](int lv) { return lookup.FindStorageSpecByLv(lv); });
  FitLevel(data.deliveryLv, 1, [&](int lv) { return lookup.FindDeliverySpec(lv); });
  if (!lookup.FindBuildingData(data.deliveryPopupSelectCode)) data.deliveryPopupSelectCode = 1;
  // Decoding gives each load exactly one entry, so looking at `load[0]` covers the whole load.
  std::erase_if(data.deliveryToyLists,
                [&](const auto& load) { return !IsToy(load[0].id) || load[0].amount < 0; });
}

}  // namespace quillmart
