/*
 * Checks the lookups and small rules of DTHandler on tables of a few made-up rows. Nothing is read
 * from disk: each test puts in the rows it needs, so it also decides what is missing. Most cases
 * concern the edges, such as a key that is not there, a step past the end or a value right at a
 * threshold. The last test shows how large amounts are written.
 */
#include "data/dt_handler.h"

#include <gmock/gmock.h>

#include "data/my_big_int.h"
#include "engine/io/preferences.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

using testing::ElementsAre;
using testing::Field;

struct Queries : testing::Test {
  // Rows are added to what the table already holds, so a test can fill the same table again to see
  // the answer change.
  template <class Row>
  void Fill(Table<Row>& table, std::initializer_list<Row> rows) {
    for (const Row& row : rows) table.Put(row.Index, row);
  }

  TemporaryFolder folder;
  Preferences preferences{folder / "preferences"};
  DTManager tables{folder.path};
  DTHandler dt{tables, preferences};
};

TEST_F(Queries, TheFirstMatchInTheFileWinsAndKeyOneIsTheFallback) {
  // Both rows match, and 7 wins over the smaller key 3 because it was put in first. With no match
  // and no row 1 the lookup throws; once row 1 exists, it is the answer.
  Fill(tables.dicCustomerGenData, {{.Index = 7, .Recognizability = 2}, {.Index = 3, .Recognizability = 2}});
  EXPECT_EQ(dt.FindCustomerGenDataByValue(2).Index, 7);
  EXPECT_THROW(dt.FindCustomerGenDataByValue(9), std::out_of_range);
  Fill(tables.dicCustomerGenData, {{.Index = 1}});
  EXPECT_EQ(dt.FindCustomerGenDataByValue(9).Index, 1);
}

TEST_F(Queries, PastTheirEndAchievementsAndBoxPricesStayAtTheLastRow) {
  // Step 1 of kind 3 stands before step 0 on purpose, so the step decides and not the position.
  // Step 9 does not exist and gives the kind's last row, 23, while the unknown kind 7 falls back
  // to row 1.
  Fill(tables.dicAchievements, {{.Index = 1, .Type = 1},
                                {.Index = 23, .Type = 3, .Step = 1},
                                {.Index = 20, .Type = 3},
                                {.Index = 30, .Type = 4}});
  EXPECT_EQ(dt.FindAchievement(3, 0).Index, 20);
  EXPECT_EQ(dt.FindAchievement(3, 9).Index, 23);
  EXPECT_EQ(dt.FindAchievement(7, 0).Index, 1);

  Fill(tables.dicGoldCostumeBoxPrice, {{.Index = 1}, {.Index = 2, .PurchaseCount = 1}});
  EXPECT_EQ(dt.FindGoldCostumeBoxPriceData(0).Index, 1);
  EXPECT_EQ(dt.FindGoldCostumeBoxPriceData(99).Index, 2);
}

TEST_F(Queries, AChainFollowsItsKeys) {
  // Dialogue 4 starts at row 10 and goes on to 11, which names no further row and ends it.
  // Dialogue 5 points to a missing row 99 and throws, whereas an unknown dialogue is just empty.
  Fill(tables.dicDialLogueData,
       {{.Index = 11}, {.Index = 10, .Id = 4, .NextIndex = 11}, {.Index = 12, .Id = 5, .NextIndex = 99}});
  constexpr auto kIndex = &DT::DialLogueData::Index;
  EXPECT_THAT(dt.FindDiallogData(4), ElementsAre(Field(kIndex, 10), Field(kIndex, 11)));
  EXPECT_TRUE(dt.FindDiallogData(6).empty());
  EXPECT_THROW(dt.FindDiallogData(5), std::out_of_range);
}

TEST_F(Queries, RulesTurnAtTheirThresholds) {
  Fill(tables.dicBuildingData, {{.Index = 1, .Code = 2, .Lv = 5}});
  EXPECT_FALSE(dt.BuildingOpenCheck(2, 4));
  EXPECT_TRUE(dt.BuildingOpenCheck(2, 5));
  EXPECT_FALSE(dt.BuildingOpenCheck(3, 99));

  EXPECT_TRUE(dt.FloorOpenCheck(1, 0, 4));
  EXPECT_FALSE(dt.FloorOpenCheck(3, 7, 2));
  EXPECT_TRUE(dt.FloorOpenCheck(3, 8, 2));

  // The row's ID of 4 is the first one that may not be merged at level 3.
  Fill(tables.dicLvData, {{.Index = 1, .Lv = 3, .ID = 4, .ExpReq = 400, .TotalExpReq = 1000}});
  EXPECT_TRUE(dt.MergeAvailCheck(3, 3));
  EXPECT_FALSE(dt.MergeAvailCheck(4, 3));
  EXPECT_THROW(dt.MergeAvailCheck(1, 4), std::out_of_range);
  // The level begins at 1000 - 400 = 600, so 700 is 100 of 400, a quarter. The shares are exact in
  // a float and can be compared directly.
  for (const auto& [exp, share] : {std::pair{600, 0.f}, {700, .25f}, {1000, 1.f}})
    EXPECT_EQ(dt.FindLvData(3)->ExpValue(exp), share);
}

TEST_F(Queries, ACollectorHoldsWhatItsAutomaticLevelSaysOnceItHasOne) {
  Fill(tables.dicToyCollectorSpec, {{.Index = 1, .MachineSlotIndex = 2, .Lv = 5, .StorageLimitValue = 50}});
  Fill(tables.dicAutoToyCollectorSpec,
       {{.Index = 1, .MachineSlotIndex = 2, .Lv = 1, .StorageLimitValue = 75}});
  // Automatic level 0 means there is none yet, so the manual level's 50 counts.
  EXPECT_EQ(dt.GetToyCollectorLimitValue(2, 5, 0), 50);
  EXPECT_EQ(dt.GetToyCollectorLimitValue(2, 5, 1), 75);
}

TEST_F(Queries, TextsFollowTheLanguagePreferenceAtOnce) {
  // The numbered arguments let the Korean text turn the order round while the caller passes the
  // same values. Without a stored preference the English text is used.
  tables.dicMText.Put(5, {.kr = "{1} 중 {0}", .eng = "{0} of {1}"});
  EXPECT_EQ(dt.Format(TextId{5}, 2, "six"), "2 of six");
  preferences.SetString("systemLanguage", "Korean");
  EXPECT_EQ(dt.Format(5, 2, 6), "6 중 2");
  EXPECT_THROW(dt.GetMtext(6), std::out_of_range);
}

TEST_F(Queries, PricesCarryTheirUnitCode) {
  tables.dicGoldUnit.Put(2, {.code = "M"});
  Fill(tables.dicBuildingUpgrade, {{.Index = 1, .IDGroup = 1, .GoldValue = 30, .GoldUnit = 2, .Lv = 3}});
  // Unit 0 has no row in the table and still works, printing no code; the missing unit 3 throws.
  EXPECT_EQ(dt.GetGoldPriceText(5, 0), "5.0");
  EXPECT_EQ(dt.GetGoldPriceText(12, 2), "12.0M");
  EXPECT_EQ(dt.FindBuildingUpgradePriceString(1, 3), "30M");
  EXPECT_THROW(dt.GetGoldPriceText(1, 3), std::out_of_range);
}

TEST(MyBigInt, ShowsTrueTenths) {
  // Slots run from the lowest up, each worth a thousand of the one before. {50, 1} is 1050 and
  // shows 1.0K, not 1.5K, and 3.250 is cut to 3.2. When the slot just below the top is 0, the
  // tenths are left out, so {999, 0, 7} is 7M.
  const std::pair<MyBigInt::Slots, const char*> cases[] = {{{}, "0"},           {{42}, "42"},
                                                           {{500, 1}, "1.5K"},  {{50, 1}, "1.0K"},
                                                           {{999, 0, 7}, "7M"}, {{0, 0, 0, 250, 3}, "3.2AA"}};
  for (const auto& [slots, text] : cases) {
    MyBigInt amount;
    amount.SetValArray(slots);
    EXPECT_EQ(amount.GetStringValueWithUnit(), text);
  }
}

}  // namespace
}  // namespace quillmart
