/*
 * Fills the game's tables from CSV files, following one fixed list of steps. `Steps` binds each
 * table to a reader, a closure that only needs the folder, and groups these readers. `Load` runs
 * one group at a time with a pause after each, while `ReadAll` runs the same list without pauses.
 * Reading the toys and the costume boxes also fills the count by type and the costume lists. After
 * `tablesRead` the manager still counts as not loaded until `LoadComplete` is called.
 */
#include "data/dt_manager.h"

#include <functional>
#include <optional>

#include "data/csv_reader.h"
#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr Seconds kStepWait = 0.1s;

enum class Keys { MayRepeat, Unique };

/// Reads one table from a folder.
using Reader = std::function<void(const std::filesystem::path&)>;

template <class Row, class Key>
void Store(Table<Row, Key>& table, const CsvRow& row, const char* keyColumn, Keys keys) {
  // The key's type picks the accessor at compile time: an `int` key is read as a number, the
  // `std::string` key of dicGameSetting as text.
  Key key;
  if constexpr (std::is_same_v<Key, int>)
    key = row.Int(keyColumn);
  else
    key = row.Text(keyColumn);
  // This must come before `Put`, after which the table would contain the key in any case.
  if (keys == Keys::Unique && table.Contains(key)) row.Fail(keyColumn, fmt::format("{} occurs twice", key));
  table.Put(key, Record::From<Row>(row));
}

template <class Row, class Key>
Reader Rows(Table<Row, Key>& table, const char* keyColumn = "Index", Keys keys = Keys::MayRepeat,
            std::function<void(const CsvRow&)> afterEach = {}) {
  // Nothing is read until the closure is called. It holds the table by reference, so the table
  // must outlive it.
  return [&table, keyColumn, keys, afterEach](const std::filesystem::path& folder) {
    for (const CsvRow& row : CSVReader::Read(folder, table.Name())) {
      Store(table, row, keyColumn, keys);
      if (afterEach) afterEach(row);
    }
  };
}

template <class Row>
Reader UniqueRows(Table<Row>& table, const char* keyColumn) {
  return Rows(table, keyColumn, Keys::Unique);
}

/// Refuses a chain that comes back to one of its own lines, at the row that closes the loop.
Reader Chains(Table<DT::DialLogueData>& table) {
  return [&table](const std::filesystem::path& folder) {
    const std::vector<CsvRow> rows = CSVReader::Read(folder, table.Name());
    // Every row is stored before a chain is followed, because `NextIndex` may name a row further
    // down.
    for (const CsvRow& row : rows) Store(table, row, "Index", Keys::MayRepeat);
    // Going from the last row up blames the lowest row of a loop. With rows 1→2, 2→3 and 3→1, the
    // walk from 3 passes 1 and 2, meets 3 again and fails row 3.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      const DT::DialLogueData* const start = &table.At(row->Int("Index"));
      const DT::DialLogueData* line = start;
      // The limit ends a walk that runs into a loop without its own start: from 1, with 1→2, 2→3
      // and 3→2, it stops after 3 steps. A `NextIndex` that is not found ends the walk without an
      // error.
      for (size_t walked = 0; line && line->NextIndex != 0 && walked < table.size(); ++walked) {
        line = table.Find(line->NextIndex);
        if (line == start) row->Fail("NextIndex", "the chain loops");
      }
    }
  };
}

}  // namespace

struct DTManager::Step {
  std::vector<Reader> readers;
  std::optional<float> progress;  ///< Shown before the step's tables are read.
};

std::vector<DTManager::Step> DTManager::Steps() {
  const auto countToyType = [this](const CsvRow& row) {
    // `find` keeps an unknown type from being added as a new entry. The map starts with types 0 to
    // 4, so a 5 is refused.
    const auto count = dtToyTypeCount.find(row.Int("Type"));
    if (count == dtToyTypeCount.end()) row.Fail("Type", "there is no such type of toy");
    ++count->second;
  };
  // Appends in file order and keeps duplicates, so reading the table a second time would double
  // the lists.
  const auto listCostumes = [this](const CsvRow& row) {
    for (const auto& [column, list] : {std::pair{"NCostumeG", &NCostumeGList},
                                       {"RCostumeG", &RCostumeGList},
                                       {"UCostumeG", &UCostumeGList},
                                       {"NCostumeB", &NCostumeBList},
                                       {"RCostumeB", &RCostumeBList},
                                       {"UCostumeB", &UCostumeBList}})
      std::ranges::copy(row.Ids(column), std::back_inserter(*list));
  };
  // A step without a number leaves the bar where it is: 0.4 comes before the fourth step, 0.6
  // before the ninth and 0.8 before the twelfth.
  return {
      {{Rows(dicMText, "ID"), Rows(dicToy, "Id", Keys::MayRepeat, countToyType)}},
      {{Rows(dicToyStat), UniqueRows(dicUserResource, "Id")}},
      {{UniqueRows(dicCustomerResource, "Id"), UniqueRows(dicGoldUnit, "Index")}},
      {{UniqueRows(dicShopProductList, "ProductID"), UniqueRows(dicShopProduct, "ID")}, 0.4f},
      {{UniqueRows(dicCostume, "ID"), UniqueRows(dicCostumeB, "ID"), UniqueRows(dicCostumeStat, "ID")}},
      {{UniqueRows(dicToyData, "Index"), Rows(dicBuildingUpgrade), Rows(dicToyUpgradeReq)}},
      {{UniqueRows(dicBuilding, "Id"), UniqueRows(dicStoreUpgrade, "ID"), Rows(dicToyGachaRate)}},
      {{Rows(dicMachineSlotPrice), Rows(dicStoreSellSlotPrice)}},
      {{Rows(dicCustomerGenData), Rows(dicMachineSpec), Rows(dicToyCollectorSpec)}, 0.6f},
      {{Rows(dicAutoToyCollectorSpec), Rows(dicTutorialData), Rows(dicStorageSpec)}},
      {{Rows(dicDeliverySpec), Rows(dicBuildingData), Chains(dicDialLogueData)}},
      {{Chains(dicCartoon), Rows(dicLvData), Rows(dicResearchSlotData)}, 0.8f},
      {{Rows(dicStorageResearchSlotData), Rows(dicNoticeTextData), Rows(dicAchievements)}},
      {{Rows(dicGameSetting, "Name"), Rows(dicQuestData), Rows(dicQuestType)}},
      {{Rows(dicPost), Rows(dicCostumeProduct, "Index", Keys::MayRepeat, listCostumes), Rows(dicCostumeData),
        Rows(dicAvatarData), Rows(dicToyTownDecoItem), Rows(dicGoldCostumeBoxPrice)}},
  };
}

Routine DTManager::Load() {
  progressChanged.Emit(0);
  co_await Wait(kStepWait);
  // With 15 steps and the wait above, the pauses alone add up to 16 × 0.1 s = 1.6 s.
  for (const Step& step : Steps()) {
    if (step.progress) progressChanged.Emit(*step.progress);
    try {
      for (const Reader& read : step.readers) read(folder);
    } catch (const TableError& error) {
      Log::Error("cannot load the table {}", error.what());
      failed.Emit(error);
      // Ends the load without `tablesRead`; tables that were already read keep their rows.
      co_return;
    }
    co_await Wait(kStepWait);
  }
  tablesRead.Emit();
  Log::Debug("LoadComplete");
}

void DTManager::ReadAll() {
  for (const Step& step : Steps())
    for (const Reader& read : step.readers) read(folder);
}

void DTManager::LoadComplete() {
  progressChanged.Emit(1);
  // Set before `loaded` is emitted, so that a listener that asks `isLoaded` gets true.
  loadIsComplete = true;
  loaded.Emit();
}

}  // namespace quillmart
