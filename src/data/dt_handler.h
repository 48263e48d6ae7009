#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/dt_manager.h"
#include "data/notice_id.h"
#include "data/text_id.h"

namespace quillmart {

class Preferences;

/// Answers questions about the tables: rows, rules and texts in the player's language.
/// A finder gives the first matching row in the file; one that returns a reference throws when even
/// its fallback is missing.
class DTHandler {
 public:
  DTHandler(const DTManager& tables, const Preferences& preferences)
      : tables(tables), preferences(preferences) {}

  const DTManager& tables;

  // Null when no row matches.
  const DtToyData* FindDtToyData(int id, int lv) const;
  const DtToyData* FindDtToyPriceByID(int toyID) const;
  const DtToyUpgradeReq* FindDtToyUpgradeReqByLv(int lv) const;
  const DT::LvData* FindLvData(int lv) const;
  const DT::MachineSpec* FindMachineSpec(int machineSlotIndex, int lv) const;
  const DT::ToyCollectorSpec* FindToyCollectorSpec(int lv, int slot) const;
  const DT::AutoToyCollectorSpec* FindAutoCollectorSpec(int lv, int slot) const;
  const DT::StorageSpec* FindStorageSpecByLv(int lv) const;
  const DT::DeliverySpec* FindDeliverySpec(int lv) const;
  const DT::BuildingData* FindBuildingData(int buildingCode) const;
  const DT::Building* FindDTBuilding(int group, int floor) const;
  const DT::QuestData* FindQuestData(int lv, int rewardType) const;
  const DT::QuestData* FindQuestDataIndex(int index) const;
  const DT::StoreUpgrade* GetStoreUpgradeByTypeIdNLv(int typeID, int lv) const;

  // The row with key 1 when none matches.
  const DT::CustomerGenData& FindCustomerGenDataByValue(int recognizability) const;
  const DT::CostumeData& FindCostumeData(int avatarType, int costumeType, int costumeID) const;
  const DT::CostumeProduct& FindCostumeProduct(int index) const;
  const DT::ResearchSlotData& FindResearchSlotData(int purchaseCount) const;
  const DT::StorageResearchSlotData& FindStorageResearchSlotData(int purchaseCount) const;
  const DT::Post& FindPost(int type) const;
  const DT::QuestType& FindQuestType(int type) const;
  const DT::AvatarData& FindAvatarData(int buildingCode, int floorCode, int lv) const;

  /// Past its last step, the kind's row with the highest key; key 1 for an unknown kind.
  const DT::Achievements& FindAchievement(int type, int step) const;
  /// The last row for a count past the table.
  const DT::GoldCostumeBoxPrice& FindGoldCostumeBoxPriceData(int purchaseCount) const;
  const DT::NoticeTextData& FindNoticeTextData(int index) const;
  const DT::NoticeTextData& FindNoticeTextData(NoticeId id) const { return FindNoticeTextData(int(id)); }

  // The lines of a chain in order; none for an unknown id.
  std::vector<DT::DialLogueData> FindDiallogData(int id) const;
  std::vector<DT::Cartoon> FindCarttonData(int id) const;

  // Rules. The player's side of each comes in as arguments.
  bool BuildingOpenCheck(int countryCode, int userLv) const;
  static bool FloorOpenCheck(int slotCode, int openStoreSlotCount, int userStayBuildingID);
  bool MergeAvailCheck(int toyID, int userLv) const;
  /// How many toys a collector holds; `autoLv` is 0 for one that is emptied by hand.
  int GetToyCollectorLimitValue(int slotIndex, int lv, int autoLv) const;
  /// The highest type of store upgrade.
  int GetTypeCount() const;

  /// Korean while the preference "systemLanguage" is "Korean", else English. Throws for an unknown id.
  const std::string& GetMtext(int id) const;
  const std::string& GetMtext(TextId id) const { return GetMtext(id.value); }
  /// The text with its {0}, {1}... filled in.
  template <class... Args>
  std::string Format(int id, const Args&... args) const {
    return fmt::vformat(GetMtext(id), fmt::make_format_args(args...));
  }
  template <class... Args>
  std::string Format(TextId id, const Args&... args) const {
    return Format(id.value, args...);
  }

  /// Empty for unit 0; throws for an unknown unit.
  std::string GetGoldUnitCode(int unit) const;
  /// "12.0K".
  std::string GetGoldPriceText(int value, int unit) const;
  /// "12K".
  std::string GetShortPriceText(int value, int unit) const;
  std::string FindBuildingUpgradePriceString(int groupID, int lv) const;

 private:
  const Preferences& preferences;
};

}  // namespace quillmart
