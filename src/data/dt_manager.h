#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "data/rows/costume_rows.h"
#include "data/rows/production_rows.h"
#include "data/rows/reward_rows.h"
#include "data/rows/store_rows.h"
#include "data/rows/text_rows.h"
#include "data/rows/toy_rows.h"
#include "data/table.h"
#include "data/table_error.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace quillmart {

/// Owns the game's tables for the whole run. They are read once, by `Load` or by `ReadAll`.
class DTManager {
 public:
  /// `folder` holds a CSV file for each table.
  explicit DTManager(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Reads a few tables every 0.1 s, so that the title stays live. Ends in `tablesRead` or `failed`.
  Routine Load();
  /// Reads every table at once, without signals, for tests and tools. Throws a `TableError`.
  void ReadAll();

  /// To be called when the saved game has been loaded too.
  void LoadComplete();
  bool isLoaded() const { return loadIsComplete; }

  Signal<float> progressChanged;  ///< The loading bar's value, from 0 to 1.
  Signal<const TableError&> failed;
  Signal<> tablesRead;  ///< Time to set up the player and load the save.
  Signal<> loaded;

  Table<DtToy> dicToy{"Toy"};
  Table<DtToyData> dicToyData{"ToyData"};
  Table<DtToyStat> dicToyStat{"ToyStat"};
  Table<DtToyUpgradeReq> dicToyUpgradeReq{"ToyUpgradeReq"};
  Table<DT::ToyGachaRate> dicToyGachaRate{"ToyGachaRate"};
  Table<DT::LvData> dicLvData{"LvData"};
  Table<DT::ResearchSlotData> dicResearchSlotData{"ResearchSlotData"};
  Table<DT::StorageResearchSlotData> dicStorageResearchSlotData{"StorageResearchSlotData"};
  Table<DT::ToyTownDecoItem> dicToyTownDecoItem{"ToyTownDecoItem"};

  Table<DtCustomerResource> dicCustomerResource{"CustomerResource"};
  Table<DtUserResource> dicUserResource{"UserResource"};
  Table<DT::CustomerGenData> dicCustomerGenData{"CustomerGenData"};
  Table<DT::StoreSellSlotPrice> dicStoreSellSlotPrice{"StoreSellSlotPrice"};
  Table<DT::AvatarData> dicAvatarData{"AvatarData"};
  Table<DT::Building> dicBuilding{"Building"};
  Table<DT::BuildingData> dicBuildingData{"BuildingData"};
  Table<DT::BuildingUpgrade> dicBuildingUpgrade{"BuildingUpgrade"};
  Table<DT::StoreUpgrade> dicStoreUpgrade{"StoreUpgrade"};

  Table<DT::MachineSlotPrice> dicMachineSlotPrice{"MachineSlotPrice"};
  Table<DT::MachineSpec> dicMachineSpec{"MachineSpec"};
  Table<DT::ToyCollectorSpec> dicToyCollectorSpec{"ToyCollectorSpec"};
  Table<DT::AutoToyCollectorSpec> dicAutoToyCollectorSpec{"AutoToyCollectorSpec"};
  Table<DT::StorageSpec> dicStorageSpec{"StorageSpec"};
  Table<DT::DeliverySpec> dicDeliverySpec{"DeliverySpec"};

  Table<DtMText> dicMText{"MText"};
  Table<DtGoldUnit> dicGoldUnit{"GoldUnit"};
  Table<DT::NoticeTextData> dicNoticeTextData{"NoticeTextData"};
  Table<DT::Post> dicPost{"Post"};
  Table<DT::DialLogueData> dicDialLogueData{"DialLogueData"};
  Table<DT::Cartoon> dicCartoon{"Cartoon"};
  Table<DT::TutorialData> dicTutorialData{"TutorialData"};

  Table<DtShopProduct> dicShopProduct{"ShopProduct"};
  Table<DtShopProductList> dicShopProductList{"ShopProductList"};
  Table<DT::QuestData> dicQuestData{"QuestData"};
  Table<DT::QuestType> dicQuestType{"QuestType"};
  Table<DT::Achievements> dicAchievements{"Achievements"};
  Table<DT::GameSetting, std::string> dicGameSetting{"GameSetting"};

  Table<DT::Costume> dicCostume{"Costume"};
  Table<DT::CostumeB> dicCostumeB{"CostumeB"};
  Table<DT::CostumeStat> dicCostumeStat{"CostumeStat"};
  Table<DT::CostumeData> dicCostumeData{"CostumeData"};
  Table<DT::CostumeProduct> dicCostumeProduct{"CostumeProduct"};
  Table<DT::GoldCostumeBoxPrice> dicGoldCostumeBoxPrice{"GoldCostumeBoxPrice"};

  /// The costume ids in the boxes, by grade (N, R, U) and set (girl, boy).
  std::vector<int> NCostumeGList, RCostumeGList, UCostumeGList;
  std::vector<int> NCostumeBList, RCostumeBList, UCostumeBList;

  /// How many rows of the toy table have each type.
  std::map<int, int> dtToyTypeCount{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};

 private:
  struct Step;
  std::vector<Step> Steps();

  std::filesystem::path folder;
  bool loadIsComplete = false;
};

}  // namespace quillmart
