#pragma once

#include <set>

#include "data/dt_handler.h"
#include "player/record/lists.h"

namespace quillmart {

/// Makes a record that has just been read keep the rules that the game relies on. It drops or resets as
/// little as it can, lets absent keys follow the stored ones, and leaves a sound record as it is.
class RecordRepair {
 public:
  RecordRepair(PlayerData& data, const DTHandler& lookup)
      : data(data), lookup(lookup), tables(lookup.tables) {}

  /// A stored value that this changes was damaged.
  void Mend();
  /// Follows `Mend` with the changes that lose nothing.
  void Tidy();

  /// The fields whose values came from the save.
  std::set<const void*> stored;

 private:
  template <class Field>
  bool IsStored(const Field& field) const {
    return stored.contains(&field);
  }
  bool IsToy(int id) const { return tables.dicToy.Contains(id); }
  bool IsPair(int value, int unit) const {
    return value >= 0 && (unit == 0 || tables.dicGoldUnit.Contains(unit));
  }
  int FloorCount() const { return int(tables.dicBuildingData.size()) * kFloorsPerBuilding; }

  /// Lowers a level to the highest that has a row, from `least` up.
  static void FitLevel(int& level, int least, const std::function<bool(int)>& hasRow);
  /// Gives `others` the length of `ids`, filled up with `filler`, then drops from all of them the entries
  /// whose id is unknown or repeated.
  static void FitEntries(IntList& ids, const std::function<bool(int)>& isKnown,
                         std::initializer_list<IntList*> others, int filler);

  // record_repair.cpp
  void MendGold(GoldAmount& amount, int spareUnits) const;
  void MendQuest();
  void MendAchievements();
  void MendMail();
  void MendTimes();

  // record_repair_toys.cpp
  void MendStock(Stock stock) const;
  void MendStocks(IntRows& ids, IntRows& counts, size_t length) const;
  void MendCollection();
  void MendBoard();
  void MendTown();
  void MendMachines();
  void MendWarehouse();

  // record_repair_staff.cpp
  void MendCostumes(int avatarType);
  void MendPieces(std::initializer_list<IntList*> lists, int avatarType) const;
  void MendWear(int& position, std::initializer_list<IntList*> lists) const;
  void MendClerk(Packet::Avatar& clerk);
  void MendStaff();

  PlayerData& data;
  const DTHandler& lookup;
  const DTManager& tables;
};

}  // namespace quillmart
