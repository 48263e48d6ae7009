// Checks the shipped content as a whole: whatever a table or the code refers to must exist.

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "data/csv_reader.h"
#include "data/dt_handler.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/locations.h"
#include "engine/io/preferences.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

// The ranges the tests below walk through. Countries, floors and collector levels count from 1,
// machine slots from 0.
constexpr int kCountries = 4, kFloors = 5, kMachines = 3, kManualCollectorLevels = 5;

// Returns the first group of each match, in the order of the text, so a pattern passed here needs
// one.
std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// The numbers of a format's arguments. Any other use of braces fails the test.
std::set<int> ArgumentsOf(const std::string& format) {
  // Matches "{0}" as well as "{0:.1f}", with the number as its group.
  static const std::regex kArgument(R"(\{(\d+)(:[^{}]*)?\})");
  std::set<int> numbers;
  if (format.find_first_of("{}") == format.npos) return numbers;
  for (const std::string& number : Captures(format, kArgument)) numbers.insert(std::stoi(number));
  // Once the numbered arguments are cut out, no brace may be left, so "{}" and "{{" both fail.
  EXPECT_EQ(std::regex_replace(format, kArgument, "").find_first_of("{}"), format.npos) << format;
  return numbers;
}

struct Content : testing::Test {
  Content() { tables.ReadAll(); }

  /// The text exists, and needs no more arguments than its reader gives it.
  void ExpectText(int id, int arguments = 0) {
    const DtMText* text = tables.dicMText.Find(id);
    // The assertion leaves only this helper; the calling test goes on with its next check.
    ASSERT_TRUE(text) << "no text " << id;
    // Argument numbers start at 0, so a limit of 1 allows {0} and nothing else, and the default of
    // 0 allows none. Only the English text is looked at, because another test holds the Korean one
    // to the same arguments.
    for (int number : ArgumentsOf(text->eng)) EXPECT_LT(number, arguments) << "text " << id;
  }
  void ExpectSprite(const std::string& name) { EXPECT_TRUE(sprites.Contains(name)) << "no sprite " << name; }
  // A price is a number below a thousand plus a unit, and the unit must have a code to show.
  void ExpectGold(int value, int unit) {
    EXPECT_TRUE(value >= 0 && value < 1000) << value;
    EXPECT_NO_THROW(dt.GetGoldUnitCode(unit));
  }
  /// Levels count up from 1, and a row's promise for the next level is what that level has.
  template <class Row, class Stat>
  void ExpectLevels(const Table<Row>& table, Stat Row::*now, Stat Row::*next) {
    SCOPED_TRACE(table.Name());
    // Starts as null, so the first row of a table must be level 1.
    const Row* previous = nullptr;
    for (const Row& row : table) {
      ExpectGold(row.PriceValue, row.PriceUnit);
      // Level 1 opens a new series, which lets one table hold several in a row: levels 1, 2, 3, 1,
      // 2 pass as two series. The promise of a series' last row is not compared here, having no
      // row to meet.
      if (row.Lv != 1) {
        ASSERT_TRUE(previous && previous->Lv + 1 == row.Lv) << row.Index;
        EXPECT_EQ(previous->*next, row.*now) << row.Index;
      }
      previous = &row;
    }
  }

  // The canonical path has no links or dots left in it, so its parent can be used to find the src
  // folder.
  const std::filesystem::path assets = std::filesystem::canonical(DefaultAssetsFolder());
  TemporaryFolder folder;
  Preferences preferences{folder / "preferences"};
  // Must stay declared above dt, which is built from it.
  DTManager tables{assets / "tables"};
  DTHandler dt{tables, preferences};
  SpriteLibrary sprites{assets / "sprites"};
};

TEST_F(Content, NoTableIsEmptyAndEveryTextIsInBothLanguages) {
  for (const auto& file : std::filesystem::directory_iterator(assets / "tables"))
    EXPECT_FALSE(CSVReader::Read(assets / "tables", file.path().stem()).empty()) << file;

  std::set<int> ids;
  // The added header turns the file's own header into a data row, skipped below, and names a
  // fourth column. An unquoted comma in the English text spills into that column: 5,x,Hello, you
  // leaves " you" under Surplus.
  for (const CsvRow& row :
       CSVReader::Parse("ID,KR,EN,Surplus\n" + ReadFile(assets / "tables/MText.csv"), "MText")) {
    if (row.Text("ID") == "ID") continue;
    SCOPED_TRACE("text " + row.Text("ID"));
    EXPECT_TRUE(ids.insert(row.Int("ID")).second) << "the id is repeated";
    EXPECT_FALSE(row.cells.contains("Surplus")) << "a cell with a comma needs quotes";
    EXPECT_FALSE(row.Text("KR").empty() || row.Text("EN").empty());
    // The numbers are compared as sets, so a translation may use its arguments in another order
    // but may not drop or add one.
    EXPECT_EQ(ArgumentsOf(row.Text("KR")), ArgumentsOf(row.Text("EN")));
  }
}

TEST_F(Content, EveryToyHasWordsPicturesAndLevels) {
  // Both ends of each range count, and the gaps between the ranges are not checked.
  for (const auto& [first, last] : {std::pair{1, 30}, {1001, 1028}, {2001, 2018}, {3001, 3008}})
    for (int id = first; id <= last; ++id) EXPECT_TRUE(tables.dicToy.Contains(id)) << id;
  for (const DtToy& toy : tables.dicToy) {
    ExpectText(toy.name);
    ExpectText(toy.desc);
    for (const std::string& name : {toy.imageName, toy.MoveImageName1, toy.MoveImageName2})
      ExpectSprite(name);
    EXPECT_TRUE(dt.FindDtToyData(toy.Id, 1)) << toy.Id;
  }
  for (const DtToyData& level : tables.dicToyData) {
    ExpectGold(level.sellPrice, level.sellPriceUnit);
    ExpectGold(level.CreateToySellPrice, level.CreateToySellUnit);
    ExpectGold(level.RevenuPrice, level.RevenuPriceUnit);
    const DtToyData* next = dt.FindDtToyData(level.id, level.lv + 1);
    // The total of a level is what was needed before it, so total plus count gives the next
    // level's total: 10 and 5 must lead to 15. The last level has no next one and is compared with
    // itself, which holds only if its count is 0.
    EXPECT_EQ(next ? next->reqTotal : level.reqTotal, level.reqTotal + level.reqCount) << level.index;
  }
}

TEST_F(Content, EveryPlayerLevelLeadsOnAndHasQuests) {
  BigInt total = 0;
  // Asking for each level up to the number of rows proves that they run from 1 without a gap.
  for (int lv = 1; lv <= std::ssize(tables.dicLvData); ++lv) {
    const DT::LvData* level = dt.FindLvData(lv);
    ASSERT_TRUE(level && dt.FindQuestData(lv, 1) && dt.FindQuestData(lv, 2)) << lv;
    // Here the total includes the level's own share, unlike the toy levels above: needs of 100 and
    // 200 give totals of 100 and 300. The sum is carried along inside the check.
    EXPECT_TRUE(level->TotalExpReq == (total += level->ExpReq)) << lv;
    EXPECT_TRUE(tables.dicToy.Contains(level->ID)) << lv;
  }
  for (const auto& reward : tables.dicQuestData) ExpectGold(reward.RewardValue, reward.RewardUnit);
  for (const auto& quest : tables.dicQuestType) {
    ExpectText(quest.MtextID, 3);
    EXPECT_TRUE(quest.Type == quest.Index && quest.MinValue > 0 && quest.MaxValue > quest.MinValue)
        << quest.Index;
  }
}

TEST_F(Content, EveryAchievementIsCountedAndComesToAnEnd) {
  std::map<int, int> stepsOfKind;
  for (const auto& row : tables.dicAchievements) {
    // A kind not seen before starts at 0 in the map, so the steps of each kind must appear in the
    // file as 0, 1, 2 and so on.
    EXPECT_EQ(row.Step, stepsOfKind[row.Type]++) << row.Index;
    ExpectText(row.TitleText);
    ExpectText(row.DescText, 1);
    ExpectGold(row.RewardValue, row.RewardUnit);
    // Asking past the last step returns the last row again, so equal addresses mean that this row
    // ends its kind. That must be true of the rows with -1 and of no others.
    EXPECT_EQ(row.ClearUnitUse == -1, &dt.FindAchievement(row.Type, row.Step + 1) == &row) << row.Index;
  }
  using testing::Key;
  // The list is complete: a new kind of achievement in the table fails here until its key is
  // added.
  EXPECT_THAT(stepsOfKind,
              testing::ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(5), Key(6), Key(8), Key(12), Key(13)));
}

TEST_F(Content, EveryFloorOfEveryCountryCanBeOpenedAndStaffed) {
  // Starts below zero so that a first floor costing 0 points passes. It is not reset between
  // countries, so the first floor of a country must need more points than the last floor of the
  // one before.
  int pointsBefore = -1;
  for (int code = 1; code <= kCountries; ++code) {
    const DT::BuildingData* country = dt.FindBuildingData(code);
    ASSERT_TRUE(country && dt.FindLvData(country->Lv)) << code;
    ExpectText(country->MtextID);
    EXPECT_TRUE(tables.dicToy.Contains(country->RewardToyId1) &&
                tables.dicToy.Contains(country->RewardToyId2));
    for (int floor = 1; floor <= kFloors; ++floor) {
      const auto* price = tables.dicStoreSellSlotPrice.FindIf(
          [&](auto& row) { return row.CountryCode == code && row.Floor == floor; });
      ASSERT_TRUE(price && dt.FindDTBuilding(code, floor)) << code << " " << floor;
      EXPECT_LT(std::exchange(pointsBefore, price->DecoPointCon), price->DecoPointCon);
      ExpectSprite(dt.FindDTBuilding(code, floor)->ImageName);
      const DT::AvatarData& wage = dt.FindAvatarData(code, floor, 1);
      // The row handed back is checked for its own codes, so a row of another floor does not pass
      // as a match.
      EXPECT_TRUE(wage.Buildingcode == code && wage.Floorcode == floor);
      ExpectGold(wage.WageUnit, wage.WageValue);
    }
  }
  EXPECT_EQ(tables.dicStoreSellSlotPrice.begin()->DecoPointCon, 0);
  // There is a row for no clerks up to one on each floor, 0 to 20. A missing number would give the
  // fallback row, whose value differs, or throw.
  for (int clerks = 0; clerks <= kCountries * kFloors; ++clerks)
    EXPECT_EQ(dt.FindCustomerGenDataByValue(clerks).Recognizability, clerks);
  EXPECT_NO_THROW(dt.FindBuildingUpgradePriceString(1, 1));
  for (const auto& item : tables.dicToyTownDecoItem) {
    ExpectText(item.MtextID);
    ExpectSprite(fmt::format("town/decoration_{}", item.Index));
    ExpectGold(item.PurchaseValue, item.PurchaseUnit);
  }
}

TEST_F(Content, EveryUpgradeGivesWhatItPromises) {
  using namespace DT;
  // Each call names the column a level has and the column that promises the next level's value.
  ExpectLevels(tables.dicMachineSpec, &MachineSpec::Productivity, &MachineSpec::NextProductivity);
  ExpectLevels(tables.dicToyCollectorSpec, &ToyCollectorSpec::StorageLimitValue,
               &ToyCollectorSpec::NextStorageLimitValue);
  ExpectLevels(tables.dicAutoToyCollectorSpec, &AutoToyCollectorSpec::ThroughputValue,
               &AutoToyCollectorSpec::NextThroughputValue);
  ExpectLevels(tables.dicStorageSpec, &StorageSpec::StorageLimitValue, &StorageSpec::NextStorageLimitValue);
  ExpectLevels(tables.dicDeliverySpec, &DeliverySpec::Speed, &DeliverySpec::NextSpeed);
  for (int slot = 0; slot < kMachines; ++slot) {
    const ToyCollectorSpec* lastManual = dt.FindToyCollectorSpec(kManualCollectorLevels, slot);
    ASSERT_TRUE(lastManual && dt.FindMachineSpec(slot, 1) && tables.dicMachineSlotPrice.Contains(slot + 1));
    // The last manual level leads on to the first automatic one, so its promise must equal the
    // limit the collector has at automatic level 1.
    EXPECT_EQ(lastManual->NextStorageLimitValue,
              dt.GetToyCollectorLimitValue(slot, kManualCollectorLevels, 1));
  }
  for (const auto& row : tables.dicResearchSlotData) {
    ExpectGold(row.PriceValue, row.PriceUnit);
    // Twenty is the ceiling: a row that has reached it promises 20 again, and any other row
    // promises the count of the next purchase level.
    EXPECT_EQ(row.NextCount, row.Count == 20 ? 20 : dt.FindResearchSlotData(row.PurchaseLv + 1).Count);
  }
  for (const auto& upgrade : tables.dicStoreUpgrade) {
    ExpectText(upgrade.TitleTextID, 1);
    ExpectText(upgrade.DescTextID);
  }
}

TEST_F(Content, EveryCostumeIsNamedAndDrawnAndCountryRewardsStayOutOfTheBoxes) {
  for (int avatar : {0, 1}) {
    const auto& sets = avatar == 0 ? tables.dicCostume : tables.dicCostumeB;
    EXPECT_EQ(sets.size(), avatar == 0 ? 34u : 25u);
    for (const DT::Costume& set : sets) {
      for (const std::string& name : {set.Face, set.BackHair, set.Arm, set.ArmUp, set.Cloth, set.Leg,
                                      set.HairThumb, set.ClothThumb, set.ShoesThumb})
        ExpectSprite(name);
      for (int part = 1; part <= 3; ++part) {
        const DT::CostumeData& piece = dt.FindCostumeData(avatar, part, set.ID);
        // All three keys are compared, so a piece that belongs to another set, part or avatar does
        // not count as found.
        EXPECT_EQ(std::tie(piece.AvatarType, piece.CostumeType, piece.ID), std::tie(avatar, part, set.ID));
        ExpectText(piece.MText);
      }
    }
  }
  using testing::AllOf, testing::Each, testing::Ge, testing::Le;
  // The boxes may hold ids 1 to 30 for the first avatar and, below, 1 to 21 for the second. The
  // tables have 34 and 25 sets, so a set with a higher id cannot come out of a box.
  EXPECT_THAT((std::array{tables.NCostumeGList, tables.RCostumeGList, tables.UCostumeGList}),
              Each(Each(AllOf(Ge(1), Le(30)))));
  EXPECT_THAT((std::array{tables.NCostumeBList, tables.RCostumeBList, tables.UCostumeBList}),
              Each(Each(AllOf(Ge(1), Le(21)))));
  for (const auto& price : tables.dicGoldCostumeBoxPrice) ExpectGold(price.PriceValue, price.PriceUnit);
}

TEST_F(Content, NoticesMailProductsAndStoriesHaveTheirWords) {
  // Notice 12 is given two arguments, notice 22 one and the others none.
  for (int id : {1, 2, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
    ExpectText(dt.FindNoticeTextData(id).MtextId, id == 12 ? 2 : id == 22 ? 1 : 0);
  for (int type = 0; type <= 3; ++type) {
    EXPECT_EQ(dt.FindPost(type).Type, type);
    ExpectText(dt.FindPost(type).TitleTextID, type == 0 ? 1 : 0);
    ExpectText(dt.FindPost(type).DescTextID, 1);
  }
  for (int id = 1; id <= 22; ++id) {
    ExpectText(tables.dicShopProduct.At(id).TitleMtextID);
    ExpectText(tables.dicShopProduct.At(id).DescMtextID, 1);
  }
  for (int id : {1, 4, 5, 6, 7, 8, 9, 10, 13, 16, 19, 20, 21, 22, 1000})
    EXPECT_FALSE(dt.FindDiallogData(id).empty()) << id;
  for (const auto& line : tables.dicDialLogueData) ExpectText(line.MtextId);
  for (const auto& hint : tables.dicTutorialData) ExpectText(hint.MtextIndex);
  // Panels are numbered by the order of their captions, starting at comic/1. After the loop this
  // is the number of captions, so a picture with the next number would have no words.
  int panel = 0;
  for (const auto& caption : dt.FindCarttonData(1)) {
    ExpectText(caption.MtextId);
    ExpectSprite(fmt::format("comic/{}", ++panel));
  }
  EXPECT_FALSE(sprites.Contains(fmt::format("comic/{}", panel + 1))) << "a panel has no caption";
}

TEST_F(Content, TheBundleHoldsRealSpritesAndTheStageCustomer) {
  // The bundle is read as names separated by white space; the set drops repeats.
  std::istringstream bundle(ReadFile(assets / "pomi.toy"));
  const std::set<std::string> names(std::istream_iterator<std::string>(bundle), {});
  for (const std::string& name : names) ExpectSprite(name);
  EXPECT_TRUE(tables.dicCustomerResource.Contains(5));
  for (const auto& customer : tables.dicCustomerResource) EXPECT_TRUE(names.contains(customer.imageName));
  for (const auto& user : tables.dicUserResource) ExpectSprite(user.imageName);
}

/// Whether a sprite is named so; each {} stands for any text, and a final slash for the folder's content.
bool NamesASprite(const std::string& literal, const std::vector<std::string>& names) {
  static const std::regex kField(R"(\{[^}]*\})");
  // A binary search needs the names in sorted order.
  if (std::ranges::binary_search(names, literal)) return true;
  // "comic/{}" becomes the pattern "comic/.+" and "town/" becomes "town/.+". The rest of the
  // literal goes in unescaped, which works because the caller only captures word characters,
  // slashes, braces and colons.
  const std::regex pattern(std::regex_replace(literal, kField, ".+") + (literal.ends_with('/') ? ".+" : ""));
  return std::ranges::any_of(names, [&](const std::string& name) { return std::regex_match(name, pattern); });
}

TEST_F(Content, EverySpriteIsAnSvgDocument) {
  // The recorder has to exist before the sprites are drawn, since trouble with one shows up as a
  // logged warning.
  Log::Recorder warnings(Log::Level::Warning);
  for (const std::string& name : sprites.Names()) sprites.Svg(name, {8, 8});
  EXPECT_THAT(warnings.Take(), testing::IsEmpty());
}

TEST_F(Content, EveryTextAndSpriteNamedInTheCodeExists) {
  // The first pattern finds ids written as TextId{5} or TextId name{1'234}, the second a quoted
  // literal with a slash after its first word. Both work on single lines, so an id or name broken
  // over two lines is not seen.
  const std::regex textId(R"(TextId\s*\w*\s*\{([\d']+)\})"), path(R"re("(\w+/[\w/{}:]*)")re");
  const std::vector<std::string> names = sprites.Names();
  std::set<std::string> spriteFolders;
  for (const std::string& name : names) spriteFolders.insert(name.substr(0, name.find('/')));

  int spritesChecked = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets.parent_path() / "src")) {
    if (!file.is_regular_file()) continue;
    std::istringstream source(ReadFile(file));
    for (std::string line; std::getline(source, line);) {
      // Comments are cut off at two slashes and a space, so the slashes in a web address do not
      // end the line.
      line = line.substr(0, line.find("// "));
      if (line.find("TextId") != line.npos) {
        for (std::string id : Captures(line, textId)) {
          // stoi stops at the first character that is no digit and would read 1'234 as 1.
          std::erase(id, '\'');
          EXPECT_TRUE(tables.dicMText.Contains(std::stoi(id))) << "no text " << id << " for " << file;
        }
      }
      if (line.starts_with("#include") || line.find('/') == line.npos) continue;
      for (const std::string& literal : Captures(line, path)) {
        // Many literals with a slash are not sprites; only those whose first part is a known
        // sprite folder are held to the list.
        if (!spriteFolders.contains(literal.substr(0, literal.find('/')))) continue;
        EXPECT_TRUE(NamesASprite(literal, names)) << "no sprite " << literal << " for " << file;
        ++spritesChecked;
      }
    }
  }
  // If no literal was ever checked, the test would pass without having proved anything.
  EXPECT_GT(spritesChecked, 0) << "the sources were not found";
}

}  // namespace
}  // namespace quillmart
