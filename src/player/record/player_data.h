#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "player/gold/gold_amount.h"
#include "player/record/packet.h"

namespace quillmart {

using IntList = std::vector<int>;
using IntRows = std::vector<IntList>;

constexpr int kFloorsPerBuilding = 5;
constexpr int kBoardSlots = 20;
constexpr int kOpeningHour = 9;
constexpr int kClosingHour = 21;
constexpr int kCostumeAdsPerDay = 3;
/// What stands for a gift bundle on the board in place of a toy id.
constexpr int kGiftBundleId = 0;

/// All of the player's progress, as a new player has it. Lists declared together run in parallel.
struct PlayerData {
  bool operator==(const PlayerData&) const = default;

  // Currencies and level.
  GoldAmount goldList{0};
  int chocoCount = 5;
  int fuel = 0;
  int rejectOrderTicketCount = 3;
  float feverPoint = 0;
  int userLv = 1;
  BigInt exp;
  GoldAmount leaveProfitValue;  ///< The idle profit.

  // The collection, in the order of first finds, and the showcase.
  IntList collectToyList, toyCollectCountList, toyCollectLvList;
  IntList toyCountIDList, toyCountList;
  IntList showcaseToyIdList, showcaseToyCountList;

  // The research board.
  IntRows researchToyList;  ///< Each [slot, toy id].
  int researchSlotCount = 4;
  int researchPurchaseSlotCount = 1;
  int chargeCount = 1;
  BigInt toygenCount;

  // The toy town.
  IntRows storageResearchList;                 ///< Each [position number, toy id].
  std::vector<glm::vec3> toytownPositionList;  ///< Where the toy at the same place of that list stands.
  int storageResearchSlotCount = 4;
  int researchStoragePurchaseSlotCount = 1;
  IntList purchaseDecoItemList;
  int affectionPoint = 0;
  int toyResident = 0;

  // One entry for each toy machine.
  std::vector<bool> toyMachinePurchase{true, true, true};
  IntList toyMachineLvList{1, 1, 1};
  IntList toyCollectorLvList{1, 1, 1};
  IntList autoToyCollectorLvList{0, 0, 0};
  IntList totalMachineCollectCountList{0, 0, 0};
  IntRows machineToyIdList = IntRows(3), machineCollectToyCount = IntRows(3);

  // The warehouse, the trucks and each country's stock.
  IntList storageToyIdList, storageToyCountList;
  int storageLv = 1;
  std::vector<std::vector<Packet::DeliveryToy>> deliveryToyLists;
  int deliveryLv = 1;
  int deliveryPopupSelectCode = 1;
  IntRows buildingStorageToyIDList = IntRows(1), buildingStorageToyCountList = IntRows(1);

  // The shop floor and its staff.
  int openStoreSlotCount = 0;
  BigInt orderClearCount;
  IntList userAvatarID;
  IntRows userAvatarDataList;  ///< Rows of `Packet::Avatar`.
  IntList noPayAvatarID;

  // The ids of the owned costume pieces: the girl's set, then the boy's.
  IntList costumeHairList, costumeBackHairList, costumeFaceList;
  IntList costumeClothList, costumeArmList;
  IntList costumeLegWearList;
  IntList costumeBHairList, costumeBBackHairList, costumeBFaceList;
  IntList costumeBClothList, costumeBArmList;
  IntList costumeBLegWearList;

  // The business day.
  int dailySecondCount = 0;
  int dailyTenMinuteCount = 0;
  int dailyHour = kOpeningHour;
  int dayCount = 1;
  int goodCustomer = 0;
  int normalCustomer = 0;
  int badCustomer = 0;
  IntRows dailyHirePayList;  ///< Each [value, unit, avatar id].
  GoldAmount dailyGoldRevenueList;
  GoldAmount dailyGoldSpendingList;
  GoldAmount dailyGoldTotalList;
  bool totalPlusFlag = true;

  // Quests, achievements and mail.
  IntList questType;  ///< [row, progress, target], or empty.
  IntList questData;  ///< [row of the reward], or empty.
  bool questRewardFlag = false;
  IntList achievementIdList, achievementStepList, achievementCountList;
  IntRows postList;  ///< Each [kind, value, unit, position].

  // Offers, buffs and purchases. The times are clock texts, or empty.
  std::string chocoAdTime;
  std::string goldAdTime;
  std::string costumeAdTime;
  int costumeADCount = kCostumeAdsPerDay;
  int goldCostumeBoxPurchaseCount = 0;
  int researchSpeedBuffTime = 0;
  int revenueDoubleBuffTime = 0;
  bool prod = false;
  bool prod2 = false;

  // The date of the last daily reset, and a clock text for each building.
  int year = 0;
  int month = 0;
  int day = 0;
  std::vector<std::string> lastGamePlayTime, currentGamePlayTime;

  // Who the player is, and how far through the opening.
  std::vector<std::string> storeName;
  std::string facebookID;
  bool storyFlag = false;
  int tutorialStep = 0;

  // These begin anew at every start.
  int userStayBuildingID = 1;
  int recognizability = 0;
  float speed = 10;
  int avatarCount = 0;
  int customerSlotCount = 1;
  float showcaseChargeValue = 0.005f;
};

}  // namespace quillmart
