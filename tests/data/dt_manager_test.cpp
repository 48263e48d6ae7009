/*
 * Runs the table loader against real CSV files in a temporary folder and checks what it reports,
 * keeps and rejects. The fixture turns each signal into a line of text stamped with game time, so
 * a test compares one list for both order and timing. Tests of the timed path start Load as a
 * routine and step the world; the others call ReadAll, which returns with the tables filled or
 * throws a TableError.
 */
#include "data/dt_manager.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/locations.h"
#include "engine/scene/world.h"
#include "support/logged_errors.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr char kToyHeader[] =
    "Id,Type,Rarity,ImageName,Name,Desc,InflowRoute,MoveImageName1,MoveImageName2\n";

/// A copy of the shipped tables in which single files can be replaced.
struct TableFolder : TemporaryFolder {
  // Without the recursive option, copy takes the files directly inside the folder and no nested
  // ones.
  TableFolder() { std::filesystem::copy(DefaultAssetsFolder() / "tables", path); }
  void Write(const std::string& table, const std::string& text) {
    std::ofstream(path / (table + ".csv")) << text;
  }
};

// The loaded handler asks isLoaded() at the moment of the signal, so a signal sent before the flag
// is set shows up as "too early".
struct Loading : testing::Test {
  Loading() {
    tables.progressChanged.Connect(world.services, [this](float value) { Note(fmt::to_string(value)); });
    tables.tablesRead.Connect(world.services, [this] { Note("read"); });
    tables.loaded.Connect(world.services, [this] { Note(tables.isLoaded() ? "loaded" : "too early"); });
    tables.failed.Connect(world.services, [this](const TableError& error) { Note(error.what()); });
  }
  void Note(const std::string& event) {
    events.push_back(fmt::format("{:.2f}s {}", world.scheduler.Now(Clock::Game).count(), event));
  }

  // The folder has to come before the tables, which take its path when they are built.
  TableFolder folder;
  DTManager tables{folder.path};
  World world{1};
  std::vector<std::string> events;
};

// Reading ends at 1.60s, but the last step of the bar waits for LoadComplete. That call comes
// after three seconds of game time, hence the two events at 3.00s.
TEST_F(Loading, MovesTheBarInStepsAndThenWaitsForTheSave) {
  world.services.StartRoutine(tables.Load());
  world.Run(3s);
  EXPECT_FALSE(tables.isLoaded());
  tables.LoadComplete();
  EXPECT_THAT(events, ElementsAre("0.00s 0", "0.40s 0.4", "0.90s 0.6", "1.20s 0.8", "1.60s read", "3.00s 1",
                                  "3.00s loaded"));
}

TEST_F(Loading, StopsAtABadTableAndKeepsTheEarlierOnes) {
  folder.Write("MachineSlotPrice", "Index,GoldValue,GoldUnit\n1,5,0\n2,lots,0\n");
  world.services.StartRoutine(tables.Load());
  world.Run(3s);
  const std::string place = "MachineSlotPrice, line 3, column GoldValue";
  EXPECT_THAT(events, ElementsAre("0.00s 0", "0.40s 0.4", HasSubstr("0.80s " + place)));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr(place)));
  EXPECT_FALSE(tables.dicBuilding.empty());
  EXPECT_TRUE(tables.dicStoreSellSlotPrice.empty());
}

// Key 9 comes twice: its second row takes over the first position, before key 3. The type counts
// go by rows read, not by toys kept: "old" and "other" make two of type 2 and "new" one of type 4,
// three in all for two toys.
TEST_F(Loading, ARepeatedKeyReplacesTheEarlierRowInItsPlace) {
  folder.Write("Toy",
               kToyHeader + std::string("9,2,1,old,0,0,0,a,b\n3,2,1,other,0,0,0,a,b\n9,4,1,new,0,0,0,a,b"));
  tables.ReadAll();
  std::vector<std::string> images;
  for (const DtToy& toy : tables.dicToy) images.push_back(toy.imageName);
  EXPECT_THAT(images, ElementsAre("new", "other"));
  EXPECT_THAT(tables.dtToyTypeCount, ElementsAre(Pair(0, 0), Pair(1, 0), Pair(2, 2), Pair(3, 0), Pair(4, 1)));
}

// An underscore separates several costumes in one cell, so "2_1" gives 2 and 1. The second box
// then adds its own 1, and the repeat is kept.
TEST_F(Loading, EveryBoxAddsItsCostumesToTheListOfTheirGradeAndSet) {
  folder.Write("CostumeProduct",
               "Index,Type,PayValue,NGradeProb,RGradeProb,UGradeProb,NGradeProbT,RGradeProbT,UGradeProbT,"
               "RechargeTime,NCostumeG,RCostumeG,UCostumeG,NCostumeB,RCostumeB,UCostumeB\n"
               "1,1,0,0,0,1,0,0,0,0,2_1,3,4,5,6,7\n2,1,0,0,0,1,0,0,0,0,1,13,14,15,16,17");
  tables.ReadAll();
  using Lists = std::vector<std::vector<int>>;
  EXPECT_EQ((Lists{tables.NCostumeGList, tables.RCostumeGList, tables.UCostumeGList, tables.NCostumeBList,
                   tables.RCostumeBList, tables.UCostumeBList}),
            (Lists{{2, 1, 1}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}}));
}

TEST(TableErrors, NameTheTableLineAndColumn) {
  const std::string chain = "Index,Id,MtextId,NextIndex\n";
  const struct {
    std::string table, text;
    int line;
    std::string column;
  } cases[] = {
      {"GoldUnit", "", 0, ""},  // removed
      {"GoldUnit", "Index,Letters\n1,K", 2, "Code"},
      {"GoldUnit", "Index,Code\n1,K\n\n2", 4, "Code"},
      {"GoldUnit", "Index,Code\n1,K\n1,M", 3, "Index"},
      {"Toy", kToyHeader + std::string("1,5,1,x,0,0,0,a,b"), 2, "Type"},
      {"Cartoon", chain + "1,1,0,1", 2, "NextIndex"},
      {"DialLogueData", chain + "1,1,0,2\n2,1,0,3\n3,1,0,2\n4,2,0,1", 4, "NextIndex"},
  };
  for (const auto& [table, text, line, column] : cases) {
    TableFolder folder;
    folder.Write(table, text);
    if (text.empty()) std::filesystem::remove(folder / (table + ".csv"));
    try {
      DTManager(folder.path).ReadAll();
      ADD_FAILURE() << "accepted: " << text;
    } catch (const TableError& error) {
      // Comparing the three fields as one tuple shows the whole expected and actual place in a
      // failure.
      EXPECT_EQ(std::tie(error.table, error.line, error.column), std::tie(table, line, column)) << text;
    }
  }
}

}  // namespace
}  // namespace quillmart
