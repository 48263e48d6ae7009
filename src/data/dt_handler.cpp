/*
 * Looks up rows in the loaded tables and derives rules, limits and price texts from them. Most
 * finders scan a table for the first row that matches, and differ in what happens without one:
 * some answer null, some fall back to another row, and the rules that cannot do without a row
 * throw. Rows are handed out as pointers or references into the tables, so they must not be used
 * after the tables are gone; chains are copied.
 */
#include "data/dt_handler.h"

#include "engine/io/preferences.h"

namespace quillmart {
namespace {

constexpr int kDefaultKey = 1;
constexpr int kFloorsPerBuilding = 5;

// The fallback is looked up by key and not by position, so the row with key 1 may stand anywhere
// in the table.
template <class Row, class Match>
const Row& FirstOrDefault(const Table<Row>& table, Match match) {
  const Row* row = table.FindIf(match);
  return row ? *row : table.At(kDefaultKey);
}

// Turns the null of a finder into an exception that names the table and the level. The table is
// passed only for that message.
template <class Row>
const Row& Required(const Row* row, const Table<Row>& table, int lv) {
  if (!row) throw std::out_of_range(fmt::format("{} has no row for level {}", table.Name(), lv));
  return *row;
}

/// Loading has made sure that no chain loops.
std::vector<DT::DialLogueData> Chain(const Table<DT::DialLogueData>& table, int id) {
  // The chain starts at the first row whose Id matches, but goes on by key: NextIndex names the
  // key of the next row, and 0 ends the chain. A NextIndex without a row is left to At.
  const DT::DialLogueData* first = table.FindIf([&](auto& row) { return row.Id == id; });
  if (!first) return {};
  std::vector lines{*first};
  while (lines.back().NextIndex != 0) lines.push_back(table.At(lines.back().NextIndex));
  return lines;
}

}  // namespace

const DtToyData* DTHandler::FindDtToyData(int id, int lv) const {
  return tables.dicToyData.FindIf([&](auto& row) { return row.id == id && row.lv == lv; });
}

// Searches the same table as FindDtToyData but ignores the level, so a toy with several levels
// gives the one that stands first in the file.
const DtToyData* DTHandler::FindDtToyPriceByID(int toyID) const {
  return tables.dicToyData.FindIf([&](auto& row) { return row.id == toyID; });
}

const DtToyUpgradeReq* DTHandler::FindDtToyUpgradeReqByLv(int lv) const {
  return tables.dicToyUpgradeReq.FindIf([&](auto& row) { return row.lv == lv; });
}

const DT::LvData* DTHandler::FindLvData(int lv) const {
  return tables.dicLvData.FindIf([&](auto& row) { return row.Lv == lv; });
}

const DT::MachineSpec* DTHandler::FindMachineSpec(int machineSlotIndex, int lv) const {
  return tables.dicMachineSpec.FindIf(
      [&](auto& row) { return row.MachineSlotIndex == machineSlotIndex && row.Lv == lv; });
}

const DT::ToyCollectorSpec* DTHandler::FindToyCollectorSpec(int lv, int slot) const {
  return tables.dicToyCollectorSpec.FindIf(
      [&](auto& row) { return row.Lv == lv && row.MachineSlotIndex == slot; });
}

const DT::AutoToyCollectorSpec* DTHandler::FindAutoCollectorSpec(int lv, int slot) const {
  return tables.dicAutoToyCollectorSpec.FindIf(
      [&](auto& row) { return row.Lv == lv && row.MachineSlotIndex == slot; });
}

const DT::StorageSpec* DTHandler::FindStorageSpecByLv(int lv) const {
  return tables.dicStorageSpec.FindIf([&](auto& row) { return row.Lv == lv; });
}

const DT::DeliverySpec* DTHandler::FindDeliverySpec(int lv) const {
  return tables.dicDeliverySpec.FindIf([&](auto& row) { return row.Lv == lv; });
}

const DT::BuildingData* DTHandler::FindBuildingData(int buildingCode) const {
  return tables.dicBuildingData.FindIf([&](auto& row) { return row.Code == buildingCode; });
}

const DT::Building* DTHandler::FindDTBuilding(int group, int floor) const {
  return tables.dicBuilding.FindIf([&](auto& row) { return row.Group == group && row.Floor == floor; });
}

const DT::QuestData* DTHandler::FindQuestData(int lv, int rewardType) const {
  return tables.dicQuestData.FindIf([&](auto& row) { return row.Lv == lv && row.RewardType == rewardType; });
}

const DT::QuestData* DTHandler::FindQuestDataIndex(int index) const {
  return tables.dicQuestData.FindIf([&](auto& row) { return row.Index == index; });
}

const DT::StoreUpgrade* DTHandler::GetStoreUpgradeByTypeIdNLv(int typeID, int lv) const {
  return tables.dicStoreUpgrade.FindIf([&](auto& row) { return row.Type == typeID && row.Lv == lv; });
}

const DT::CustomerGenData& DTHandler::FindCustomerGenDataByValue(int recognizability) const {
  return FirstOrDefault(tables.dicCustomerGenData,
                        [&](auto& row) { return row.Recognizability == recognizability; });
}

// The fallback can belong to another avatar or costume type, so callers cannot assume that the row
// carries the values they asked for.
const DT::CostumeData& DTHandler::FindCostumeData(int avatarType, int costumeType, int costumeID) const {
  return FirstOrDefault(tables.dicCostumeData, [&](auto& row) {
    return row.AvatarType == avatarType && row.CostumeType == costumeType && row.ID == costumeID;
  });
}

const DT::CostumeProduct& DTHandler::FindCostumeProduct(int index) const {
  return FirstOrDefault(tables.dicCostumeProduct, [&](auto& row) { return row.Index == index; });
}

// A count past the table gives the row with key 1, unlike FindGoldCostumeBoxPriceData, which stays
// at the last row.
const DT::ResearchSlotData& DTHandler::FindResearchSlotData(int purchaseCount) const {
  return FirstOrDefault(tables.dicResearchSlotData,
                        [&](auto& row) { return row.PurchaseLv == purchaseCount; });
}

const DT::StorageResearchSlotData& DTHandler::FindStorageResearchSlotData(int purchaseCount) const {
  return FirstOrDefault(tables.dicStorageResearchSlotData,
                        [&](auto& row) { return row.PurchaseLv == purchaseCount; });
}

const DT::Post& DTHandler::FindPost(int type) const {
  return FirstOrDefault(tables.dicPost, [&](auto& row) { return row.Type == type; });
}

const DT::QuestType& DTHandler::FindQuestType(int type) const {
  return FirstOrDefault(tables.dicQuestType, [&](auto& row) { return row.Type == type; });
}

// All three values must match exactly. A level without a row does not take the nearest lower one
// but falls back to key 1.
const DT::AvatarData& DTHandler::FindAvatarData(int buildingCode, int floorCode, int lv) const {
  return FirstOrDefault(tables.dicAvatarData, [&](auto& row) {
    return row.Buildingcode == buildingCode && row.Floorcode == floorCode && row.Lv == lv;
  });
}

const DT::Achievements& DTHandler::FindAchievement(int type, int step) const {
  // Starts at the default key, which is what remains when no row has the type. If a type has steps
  // 1 to 3 under the keys 4, 5 and 6, step 4 finds no match and gives the row with key 6.
  int highestKey = kDefaultKey;
  for (const DT::Achievements& row : tables.dicAchievements) {
    if (row.Type != type) continue;
    if (row.Step == step) return row;
    highestKey = std::max(highestKey, row.Index);
  }
  return tables.dicAchievements.At(highestKey);
}

const DT::GoldCostumeBoxPrice& DTHandler::FindGoldCostumeBoxPriceData(int purchaseCount) const {
  const auto& prices = tables.dicGoldCostumeBoxPrice;
  if (const auto* price = prices.FindIf([&](auto& row) { return row.PurchaseCount == purchaseCount; }))
    return *price;
  // std::prev needs at least one row to step back to. The last row answers for any count without a
  // match, so a gap within the table gives it too.
  if (prices.empty()) throw std::out_of_range(prices.Name() + " has no rows");
  return *std::prev(prices.end());
}

// Looks up by key, with no row to fall back on.
const DT::NoticeTextData& DTHandler::FindNoticeTextData(int index) const {
  return tables.dicNoticeTextData.At(index);
}

std::vector<DT::DialLogueData> DTHandler::FindDiallogData(int id) const {
  return Chain(tables.dicDialLogueData, id);
}

// Shares Chain with the dialogues, which works because both tables have the same row type.
std::vector<DT::Cartoon> DTHandler::FindCarttonData(int id) const { return Chain(tables.dicCartoon, id); }

// Both conditions are tested on the same row, and one such row is enough. An unknown code finds
// none and counts as closed.
bool DTHandler::BuildingOpenCheck(int countryCode, int userLv) const {
  return tables.dicBuildingData.FindIf(
      [&](auto& row) { return row.Code == countryCode && row.Lv <= userLv; });
}

bool DTHandler::FloorOpenCheck(int slotCode, int openStoreSlotCount, int userStayBuildingID) {
  // Slots are counted through all buildings, five to each: slot 3 in building 2 needs 3 + 5 * 1 =
  // 8 open slots. Slot 1 is open in every building, whatever the count.
  return slotCode == 1 || openStoreSlotCount >= slotCode + kFloorsPerBuilding * (userStayBuildingID - 1);
}

bool DTHandler::MergeAvailCheck(int toyID, int userLv) const {
  // The ID in the level's row is the first toy that can no longer be merged: with 12 there, toy 11
  // passes and toy 12 does not. A level without a row throws instead of answering false.
  return toyID < Required(FindLvData(userLv), tables.dicLvData, userLv).ID;
}

int DTHandler::GetToyCollectorLimitValue(int slotIndex, int lv, int autoLv) const {
  // An automatic level above 0 decides alone, and lv is then not looked at. Either table must have
  // a row for the level and the slot.
  if (autoLv > 0)
    return Required(FindAutoCollectorSpec(autoLv, slotIndex), tables.dicAutoToyCollectorSpec, autoLv)
        .StorageLimitValue;
  return Required(FindToyCollectorSpec(lv, slotIndex), tables.dicToyCollectorSpec, lv).StorageLimitValue;
}

int DTHandler::GetTypeCount() const {
  // Remains the answer when the table has no rows. Otherwise this is the highest number in use,
  // which exceeds the number of types if there are gaps.
  int highest = 0;
  for (const DT::StoreUpgrade& row : tables.dicStoreUpgrade) highest = std::max(highest, row.Type);
  return highest;
}

const std::string& DTHandler::GetMtext(int id) const {
  const DtMText& text = tables.dicMText.At(id);
  // The preference is read on each call, so a change of language shows in the next text that is
  // fetched. Texts fetched earlier stay as they were.
  return preferences.GetString("systemLanguage") == "Korean" ? text.kr : text.eng;
}

std::string DTHandler::GetGoldUnitCode(int unit) const {
  // Unit 0 is answered without the table, so it needs no row there.
  return unit == 0 ? "" : tables.dicGoldUnit.At(unit).code;
}

std::string DTHandler::GetGoldPriceText(int value, int unit) const {
  // The value is whole, so the decimal is always the fixed text .0: 7 with unit 0 gives 7.0.
  return fmt::format("{}.0{}", value, GetGoldUnitCode(unit));
}

std::string DTHandler::GetShortPriceText(int value, int unit) const {
  return fmt::format("{}{}", value, GetGoldUnitCode(unit));
}

std::string DTHandler::FindBuildingUpgradePriceString(int groupID, int lv) const {
  const auto& upgrades = tables.dicBuildingUpgrade;
  // A group without a row for this level throws, and the message names the level but not the
  // group.
  const DT::BuildingUpgrade& upgrade = Required(
      upgrades.FindIf([&](auto& row) { return row.IDGroup == groupID && row.Lv == lv; }), upgrades, lv);
  return GetShortPriceText(upgrade.GoldValue, upgrade.GoldUnit);
}

}  // namespace quillmart
