/*
 * Checks how the player's record gets to disk and back: keys round-trip, backups restore whole or
 * not at all, damaged values are repaired one by one, and a new or partial save gets usable
 * defaults. kFullSave is the sound save that several tests start from; the damage tests replace
 * the value of one key in it and compare what is left with the sound entries. TakeProblems() gives
 * what the player would be told, and is expected to be empty unless something was damaged, set
 * aside or could not be written.
 */
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "player/save/stored_record.h"
#include "player_fixture.h"
#include "support/full_disk.h"

namespace quillmart {
namespace {

using SaveTest = PlayerFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = SaveProblem::Kind;

auto IsProblem(Kind kind) { return testing::Field(&SaveProblem::kind, kind); }

/// Every key, in its stored form, and none as a new player has it.
constexpr std::string_view kFullSave = R"({
  "userLv": 7, "gold": [1, 2, 0], "exp": "123456789012345678901234567890", "chocoCount": 44, "fuel": 9,
  "feverPoint": 62.5, "rejectOrderTicketCount": 8, "leaveProfitValue": [600, 2],
  "toyMachinePurchase": [true, true], "toyMachineLvList": [2, 3], "toyCollectorLvList": [5, 2],
  "autoToyCollectorLvList": [1, 0], "machineToyIdList": [[1], []], "machineCollectToyCount": [[4], []],
  "totalMachineCollectCountList": [4, 0], "storageToyIdList": [2], "storageToyCountList": [6], "storageLv": 2,
  "deliveryLv": 3, "deliveryToyLists": [[5, 10], [7, 3]], "deliveryPopupSelectCode": 2,
  "buildingStorageToyIDList": [[], [3]], "buildingStorageToyCountList": [[], [12]],
  "openStoreSlotCount": 3, "avatarIdList": [1, 2], "noPayAvatarID": [2], "orderClearCount": "17",
  "userAvatarDataList": [[1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 2, -5], [2, 2, 1, 0, 0, 0, 0, 1, 1, 2, 1, 0, 20]],
  "costumeHairList": [1, 2], "costumeBackHairList": [1, 3], "costumeFaceList": [1, 4],
  "costumeClothList": [5], "costumeArmList": [6], "costumeLegWearList": [7],
  "costumeBHairList": [8], "costumeBBackHairList": [9], "costumeBFaceList": [10],
  "costumeBClothList": [11], "costumeBArmList": [12], "costumeBLegWearList": [13],
  "researchToyList": [[4, 2], [0, 0]], "researchSlotCount": 5, "researchPurchaseSlotCount": 2,
  "toygenCount": "99999999999999999999999", "chargeCount": 4,
  "storageResearchList": [[1, 3001]], "toytownPositionList": [[-12.25, 40.5, 0.5]], "storageResearchSlotCount": 6,
  "researchStoragePurchaseSlotCount": 3, "purchaseDecoItemList": [2], "affectionPoint": 31, "toyResident": 5,
  "collectToyList": [1, 2], "toyCollectCountList": [9, 3], "toyCollectLvList": [2, 1],
  "toyCountList": [0, 0], "toyCountIDList": [0, 1], "showcaseToyIdList": [2, 1], "showcaseToyCountList": [0, 3],
  "lastGamePlayTime": ["2024-02-29T08:00:00"], "currentGamePlayTime": ["2024-02-29T09:30:00"],
  "achievementIdList": [1, 2, 3, 4, 5, 6, 8, 12, 13], "achievementStepList": [1, 0, 0, 0, 0, 0, 0, 0, 2],
  "achievementCountList": [5, 0, 0, 0, 0, 0, 0, 0, 8], "postList": [[2, 5, 0, 0], [1, 30, 1, 1]],
  "storyFlag": true, "tutorialStep": 15, "researchSpeedBuffTime": 59, "revenueDoubleBuffTime": 1100,
  "questData": [3], "questType": [2, 1, 4], "questRewardFlag": true, "year": 2024, "month": 2, "day": 29,
  "costumeADCount": 1, "cosutmeAdTime": "2024-02-29T07:00:00", "goldAdTime": "2024-02-28T07:00:00",
  "chocoAdTime": "2024-02-27T07:00:00", "goldCostumeBoxPurchaseCount": 6, "prod": true, "prod2": true,
  "storeName": ["별 \"Toys\""], "facebookID": "someone", "dailySecondCount": 7, "dailyTenMinuteCount": 4,
  "dailyHour": 15, "dayCount": 12, "goodCustomer": 3, "normalCustomer": 2, "badCustomer": 1,
  "dailyGoldRevenueList": [1], "dailyGoldSpendingList": [3], "dailyGoldTotalList": [2], "totalPlusFlag": false,
  "dailyHirePayList": [[10, 0, 2]]})";

KeyValues Entries(std::string_view save) { return KeyValueStore::Parse(save).value(); }

TEST_F(SaveTest, EveryKeyIsReadAndWrittenBackInItsStoredForm) {
  StartFrom(kFullSave);
  EXPECT_THAT(player->save.TakeProblems(), IsEmpty());
  const PlayerData record = Data();

  // Starting from an empty save means that whatever the file holds afterwards was written by
  // SaveAll() from the record, and not left over from loading kFullSave.
  StartFrom("{}");
  Data() = record;
  player->save.SaveAll();
  ExpectToSurviveARestart();
  EXPECT_EQ(Entries(KeyValueStore::ExportFile(file)), Entries(kFullSave));
  // Ties kFullSave to the list of save keys: a key added to SaveKeys() without a value in the
  // literal fails here.
  EXPECT_EQ(Entries(kFullSave).size(), SaveKeys().size());
}

TEST_F(SaveTest, ABackupRestoresTheSameRecordAndNothingIsWrittenAfterIt) {
  StartFrom(kFullSave);
  player->wallet.AddChoco(1);
  const std::string backup = player->save.Export();
  const PlayerData record = Data();

  // stayBuilding is not in kFullSave, so restoring has to replace the save as a whole; merging the
  // backup into it would leave this key behind.
  StartFrom(R"({"fuel": 1, "stayBuilding": 2})");
  ASSERT_TRUE(player->save.Restore(backup));
  // Gold added between Restore() and the restart must be lost, or the running session would write
  // its own values over the restored save.
  player->wallet.AddGold(5, 5);
  Restart();
  EXPECT_TRUE(Data() == record);
  EXPECT_EQ(player->save.Export(), backup);
}

TEST_F(SaveTest, ABadBackupChangesNothing) {
  player->wallet.AddGold(5, 0);
  // The cases go from text that is no JSON to a known key with the wrong type and a list with an
  // unknown toy. Where a start repairs single values, a restore refuses the whole backup.
  for (const char* bad :
       {"", "<html>", "{}", R"({"error": 404})", R"({"gold": "much"})", R"({"collectToyList": [77777]})"})
    EXPECT_FALSE(player->save.Restore(bad)) << bad;
  player->wallet.AddGold(1, 0);
  Restart();
  EXPECT_THAT(Data().goldList, ElementsAre(6));
}

TEST_F(SaveTest, TheOlderGoldKeyCountsOnlyWithoutTheNewer) {
  StartFrom(R"({"goldList": [7, 1]})");
  player->wallet.AddGold(1, 0);
  Restart();
  EXPECT_THAT(Data().goldList, ElementsAre(8, 1));
}

TEST_F(SaveTest, OnlyWhatIsDamagedIsDroppedOrReset) {
  struct Case {
    std::string key, damaged;
    std::string changes;  ///< How the save must differ from the sound one afterwards.
  };
  // An empty object in the last column means the repair gives back the sound value: of the
  // researchToyList rows only [4, 2] and [0, 0] stay, since slot 5 lies outside the 5 open slots,
  // slot 4 is already taken, and the others are malformed, negative or name an unknown toy. Lists
  // that belong together change together: showcase toy 777 takes its count 0 with it, and clerk 2,
  // whose row is too short, also leaves avatarIdList, noPayAvatarID and dailyHirePayList. In
  // postList the surviving row moves from place 1 to 0.
  const Case cases[] = {
      {"userLv", R"("seven")", R"({"userLv": 1})"},
      {"chocoCount", "99999999999", fmt::format(R"({{"chocoCount": {}}})", PlayerData().chocoCount)},
      {"dailyHour", "40", R"({"dailyHour": 9})"},
      {"exp", R"("12x")", R"({"exp": "0"})"},
      {"gold", R"([1, null, 3])", R"({"gold": [1, 0, 3]})"},
      {"toyCollectCountList", "[9]", R"({"toyCollectCountList": [9, 1]})"},
      {"toyCollectLvList", "[0, 1, 5]", R"({"toyCollectLvList": [1, 1]})"},
      {"showcaseToyIdList", "[777, 1]", R"({"showcaseToyIdList": [1], "showcaseToyCountList": [3]})"},
      {"researchToyList", R"([[5, 1], [4, 2], [4, 3], [1], "x", [2, 777], [-1, 1], [0, 0]])", "{}"},
      {"researchSlotCount", "400", "{}"},
      {"storageResearchList", "[[1, 777]]", R"({"storageResearchList": [], "toytownPositionList": []})"},
      {"deliveryToyLists", "[[5, 10], [9], [777, 1], [7, 3]]", "{}"},
      {"autoToyCollectorLvList", "[1]", "{}"},
      {"costumeFaceList", "[999]", R"({"costumeFaceList": [1, 2]})"},
      {"userAvatarDataList", "[[1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 2, -5], [2, 2, 1]]",
       R"({"userAvatarDataList": [[1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 2, -5]], "avatarIdList": [1],
           "noPayAvatarID": [], "dailyHirePayList": []})"},
      {"questType", "[2, 1]", R"({"questType": []})"},
      {"postList", "[[9, 5, 0, 0], [1, 30, 1, 1], [1, 1, 5000, 2]]", R"({"postList": [[1, 30, 1, 0]]})"},
      {"goldAdTime", R"("2023-02-29T07:00:00")", R"({"goldAdTime": ""})"},
      {"lastGamePlayTime", R"(["noon"])", R"({"lastGamePlayTime": ["2024-02-29T09:30:00"]})"},
      {"fuel", "{not json", R"({"fuel": 0})"},
  };
  for (const auto& [key, damaged, changes] : cases) {
    SCOPED_TRACE(key);
    StartFrom(kFullSave);
    store->Put(key, damaged);
    // Taken before the restart, because loading repairs the values and the kept file must hold the
    // damaged save as it was.
    const std::string before = store->Export();
    Log::Recorder warnings(Log::Level::Warning);
    Restart();

    EXPECT_THAT(warnings.Take(), testing::Contains(HasSubstr('"' + key + '"')));
    const std::vector<SaveProblem> problems = player->save.TakeProblems();
    ASSERT_THAT(problems, ElementsAre(IsProblem(Kind::Damaged)));
    EXPECT_EQ(KeyValueStore::ExportFile(problems[0].keptFile), before);
    KeyValues expected = Entries(changes);
    // merge() adds only keys that expected does not hold yet, so the changed values win over those
    // of kFullSave.
    expected.merge(Entries(kFullSave));
    EXPECT_EQ(Entries(player->save.Export()), expected);
    ExpectToSurviveARestart();
  }
}

TEST_F(SaveTest, AnyValueUnderAnyKeyLeavesARecordThatPlays) {
  const char* const values[] = {"null",
                                "-1",
                                "2147483647",
                                "1e300",
                                R"("")",
                                "[]",
                                "[0]",
                                "[2147483647, -7, 2147483647]",
                                "[[]]",
                                "[[2, 2, 2], [2147483647, 1]]",
                                "[[3, 9, 9, 99, -9, 9, 9, -9, 9, 9, 9, -9, 9]]"};
  for (const SaveKey& key : SaveKeys()) {
    for (const char* value : values) {
      SCOPED_TRACE(fmt::format("{} = {}", key.name, value));
      KeyValues entries = Entries(kFullSave);
      entries[std::string(key.name)] = value;
      // The record is replaced in place, without a restart, so MakeData() has to run before the
      // clerks are walked. The calls that follow carry no expectations of their own: they must get
      // through, and the record they leave must save and read back without a damaged key.
      Data() = StoredRecord::Read(entries, lookup).data;
      player->staff.MakeData();
      for (const auto& [id, clerk] : player->staff.DBAvatar()) {
        player->staff.ChargeStamina(clerk);
        player->staff.ReadyBreakTime(clerk);
        player->staff.GetSociability(clerk);
      }
      for (int slot = 0; slot < player->machines.Count(); ++slot) {
        player->machines.SaveMachineToy(player->machines.CreateMachineToy(slot), slot);
        player->machines.AutoCollect(slot, 2);
      }
      player->warehouse.DeliverStoredLoads();
      player->wishes.DrawWishes(0, 5);
      player->idleProfit.CalcLeaveProfit();
      player->mail.RecieveAllPostReward();
      player->day.CloseDay();
      player->wallet.GoldText();

      player->save.SaveAll();
      store->Export();
      ASSERT_THAT(StoredRecord::Read(store->Entries(), lookup).damagedKeys, IsEmpty());
    }
  }
}

TEST_F(SaveTest, ANewPlayerOwnsThreeMachinesAndALittleChangeAndNothingElse) {
  // The second round repeats the checks on the record as reloaded, so the defaults must neither be
  // reported as damage nor shift when saved.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start ? "after a restart" : "at the first start");
    EXPECT_THAT(player->save.TakeProblems(), IsEmpty());
    EXPECT_THAT(Data().toyMachinePurchase, ElementsAre(true, true, true));
    EXPECT_THAT(Data().toyMachineLvList, ElementsAre(1, 1, 1));
    EXPECT_TRUE(Data().researchToyList.empty() && Data().storageResearchList.empty());
    EXPECT_TRUE(Data().collectToyList.empty() && Data().showcaseToyIdList.empty());
    EXPECT_TRUE(Data().storageToyIdList.empty() && Data().deliveryToyLists.empty());
    EXPECT_TRUE(Data().userAvatarID.empty() && player->staff.DBAvatar().empty());
    EXPECT_EQ(Data().openStoreSlotCount, 0);
    EXPECT_EQ(Data().userStayBuildingID, 1);
    EXPECT_THAT(Data().goldList, ElementsAre(0));
    EXPECT_GT(Data().chocoCount, 0);
    EXPECT_GT(Data().rejectOrderTicketCount, 0);
    Restart();
  }
}

TEST_F(SaveTest, AbsentKeysFollowThePresentOnes) {
  StartFrom(
      R"({"gold": [2500], "collectToyList": [1, 2], "researchToyList": [[6, 2]], "showcaseToyIdList": [2],
                "questType": [1, 0, 5], "purchaseDecoItemList": [1],
                "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 0], [2, 2, 0, 1, 1, 1, 1, 1, 1, 2, 1, 2, 0]]})");
  EXPECT_THAT(player->save.TakeProblems(), IsEmpty());
  // 2500 carries at 1000 per unit: 500 stay in the first and 2 go to the second.
  EXPECT_THAT(Data().goldList, ElementsAre(500, 2));
  EXPECT_THAT(Data().toyCollectLvList, ElementsAre(1, 1));
  // A toy lies in slot 6, so at least 7 slots must be open.
  EXPECT_EQ(Data().researchSlotCount, 7);
  EXPECT_EQ(lookup.FindResearchSlotData(Data().researchPurchaseSlotCount).Count, 7);
  EXPECT_EQ(Data().toyResident, ShippedTables().dicToyTownDecoItem.At(1).Resident);
  EXPECT_EQ(Data().openStoreSlotCount, 2);
  EXPECT_THAT(Data().costumeArmList, ElementsAre(1, 1));
  EXPECT_EQ(player->quests.FindQuestData().Lv, 1);
  ExpectToSurviveARestart();
}

TEST_F(SaveTest, ThePlayerIsToldOfAFileSetAsideAndOfAFullDisk) {
  // The running world has to be gone before the file is overwritten, so that it cannot write over
  // the unreadable text.
  world.reset();
  ReplaceFile(file, std::string(2000, '?'));
  Start();
  {
    // Writing fails while this lives. The 5 seconds let the save be tried, and the failure is
    // expected as one single problem. Once the disk has room, one more second must be enough for
    // the gold to reach the file without another change.
    const FullDisk fullDisk;
    player->wallet.AddGold(3, 0);
    world->Run(5s);
  }
  EXPECT_THAT(player->save.TakeProblems(),
              ElementsAre(IsProblem(Kind::SetAside), IsProblem(Kind::WriteFailed)));
  world->Run(1s);
  ExpectToSurviveARestart();
}

}  // namespace
}  // namespace quillmart
