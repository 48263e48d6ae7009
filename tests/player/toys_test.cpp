/*
 * Follows toys from creation and merging to sale, through machines, warehouse, trucks, countries,
 * showcase and town. The managers work on lists in one shared record, such as ids beside counts,
 * so the tests check that both sides change together and that amounts are neither lost nor doubled
 * on the way. Where results vary, a test repeats the call until the full set of outcomes can be
 * expected.
 */
#include "player_fixture.h"

namespace quillmart {
namespace {

using ToysTest = PlayerFixture;
using testing::ElementsAre;

TEST_F(ToysTest, CreatingAndMergingFillTheCollectionAndTheBoard) {
  IntList firstFinds, tutorialSteps;
  const auto noteFind = [&](const Packet::Toy& toy) { firstFinds.push_back(toy.toyID); };
  player->collection.newToyMerged.Connect(*player, noteFind);
  player->tutorialStepDone.Connect(*player, [&](int step) { tutorialSteps.push_back(step); });
  for (const int slot : {0, 1, 1}) {
    player->collection.ResearchToyCreateResult(noteFind);
    player->board.GenResearchToy(slot, 1);
  }
  EXPECT_EQ(Data().researchToyList, (IntRows{{0, 1}, {1, 1}}));
  player->collection.ToyMergeResult(1);
  // This leaves toy 2 in slot 0 and a gift bundle in slot 3. Moving 0 to 3 must then swap the two,
  // since slot 3 is not empty.
  player->board.MergeReserchToy({{0, player->collection.ToyMergeResult(1).toyID}, {3, kGiftBundleId}});
  player->board.ChangePositionResearchPositon(0, 3);
  player->collection.ToyUpgrade(1, 1);
  // The same call again must have no effect: toy 1 ends at level 2, not 3.
  player->collection.ToyUpgrade(1, 1);
  player->idleProfit.CalcLeaveProfit();

  EXPECT_THAT(firstFinds, ElementsAre(1, 2));
  EXPECT_THAT(tutorialSteps, ElementsAre(1, 2));
  EXPECT_THAT(Data().toyCollectCountList, ElementsAre(3, 2));
  EXPECT_THAT(Data().toyCollectLvList, ElementsAre(2, 1));
  EXPECT_EQ(Data().researchToyList, (IntRows{{3, 2}, {0, kGiftBundleId}}));
  EXPECT_EQ(player->achievements.Count(Achievement::Merge), 1);
  ExpectToSurviveARestart();
}

TEST_F(ToysTest, TopToysMergeIntoEveryFinishedToyButTheCountryRewards) {
  int events = 0;
  player->questEvent.Connect(*player, [&](QuestCountId id) { events += id == QuestCountId::ToyMerge; });
  player->collection.ToyMergeResult(9);
  // Toy 10 itself is found by merging 9. Its own merges vary, so many are needed to turn up each
  // id up to 2999, and none from 3000 on may appear.
  for (int merge = 0; merge < 2000; ++merge) player->collection.ToyMergeResult(10);
  EXPECT_EQ(events, 2000);
  for (const DtToy& toy : ShippedTables().dicToy)
    EXPECT_EQ(player->collection.CheckCollectToyByID(toy.Id), toy.Id >= 10 && toy.Id < 3000) << toy.Id;
}

TEST_F(ToysTest, ALevelIsGainedAtEachCreationUpToTheLast) {
  // Experience alone raises no level; a creation turns it into one level at most, up to the number
  // of rows in dicLvData.
  player->progress.AddExp(INT_MAX);
  EXPECT_EQ(Data().userLv, 1);
  player->collection.ResearchToyCreateResult();
  EXPECT_EQ(Data().userLv, 2);
  for (int toy = 0; toy < 500; ++toy) player->collection.ResearchToyCreateResult();
  EXPECT_EQ(Data().userLv, std::ssize(ShippedTables().dicLvData));
  ExpectToSurviveARestart();
}

TEST_F(ToysTest, WishesFitTheFloorAndNeverRepeat) {
  struct Case {
    int ordersCleared;
    IntList collected;
    int slotCode;
    size_t wishes;
    std::set<int> toys, counts;
  };
  // The first row is a player's first order: toy 2, though only toy 1 is collected. With slot code
  // 1 just 1 and 3 of the collected toys fit, and when none fits or none is collected the wish
  // falls back to toy 1. Code 5 gives 3 wishes, but the last row has only two toys to offer and so
  // gets 2 instead of a repeat.
  const Case cases[] = {{0, {1}, 5, 1, {2}, {1}},
                        {1, {1, 3, 4, 11}, 1, 1, {1, 3}, {1}},
                        {1, {4, 11}, 1, 1, {1}, {1}},
                        {1, {}, 3, 1, {1}, {1}},
                        {1, {1, 3, 4, 11}, 4, 2, {1, 3, 4, 11}, {1, 2}},
                        {1, {1, 3, 4, 11}, 5, 3, {1, 3, 4, 11}, {1, 2}},
                        {1, {4, 11}, 5, 2, {4, 11}, {1, 2}}};
  for (const Case& test : cases) {
    StartFrom(fmt::format(R"({{"orderClearCount": "{}", "collectToyList": [{}]}})", test.ordersCleared,
                          fmt::join(test.collected, ",")));
    std::set<int> toys, counts;
    for (int customer = 0; customer < 50; ++customer) {
      std::set<int> wished;
      for (const StoreCustomerWishList& wish : player->wishes.DrawWishes(0, test.slotCode)) {
        EXPECT_TRUE(wished.insert(wish.toyID).second);
        EXPECT_EQ(wish.orderReward.goldRewardValue, lookup.FindDtToyData(wish.toyID, 1)->sellPrice);
        counts.insert(wish.toyCount);
      }
      EXPECT_EQ(wished.size(), test.wishes);
      // merge() moves ids out of wished, so its size has to be checked first.
      toys.merge(wished);
    }
    EXPECT_EQ(toys, test.toys);
    EXPECT_EQ(counts, test.counts);
  }
}

TEST_F(ToysTest, ASoldOutToyKeepsItsPlaceInTheShowcase) {
  for (const int id : {2, 1, 2}) player->showcase.ShowcaseBoxInput(id);
  // Only 2 of the 3 wanted are there, so the count stops at 0 and the row stays; toy 5 was never
  // shown and changes nothing.
  player->showcase.SellToy(player->wishes.MakeWish(2, 3, 0));
  player->showcase.SellToy(player->wishes.MakeWish(5, 1, 0));
  EXPECT_THAT(Data().showcaseToyIdList, ElementsAre(2, 1));
  EXPECT_THAT(Data().showcaseToyCountList, ElementsAre(0, 1));
  ExpectToSurviveARestart();
}

TEST_F(ToysTest, TownToysKeepTheirPositionsAsOthersComeAndGo) {
  const auto moveIn = [&](float x) {
    const int number = player->town.FreePositionNumber();
    player->town.GenStorageResearchToy(number, 3);
    player->town.SetToyTownPosition(number, {x, 0.1f});
  };
  for (const float x : {10, 20, 30}) moveIn(x);
  Restart();
  // Frees number 1 between 0 and 2. The next toy must take that number, and the toy at 2 must keep
  // its own instead of moving up.
  player->town.DestroyStorageToy(1);
  Restart();
  moveIn(40);
  player->town.SetToyTownPosition(2, {35, 5});
  const DT::ToyTownDecoItem& item = ShippedTables().dicToyTownDecoItem.At(1);
  player->town.PurchaseDecoItem(item);
  player->town.PurchaseDecoItem(item);
  Restart();

  EXPECT_EQ(player->town.GetToytownPosition(0), Vec2(10, 0.1f));
  EXPECT_EQ(player->town.GetToytownPosition(1), Vec2(40, 0.1f));
  EXPECT_EQ(player->town.GetToytownPosition(2), Vec2(35, 5));
  const int points = item.Affection + 3 * lookup.FindDtToyData(3, 1)->DecoPoint;
  EXPECT_TRUE(player->town.CompareDecoPoint(points));
  EXPECT_FALSE(player->town.CompareDecoPoint(points + 1));
  EXPECT_THAT(notices, ElementsAre(NoticeId::NotEnoughDecoPoint));
}

TEST_F(ToysTest, ToysTravelFromTheMachineToAnyCountryWithoutLoss) {
  const int limit = player->machines.GetToyCollectorLimitValue(1);
  Packet::MachineToy batch = player->machines.CreateMachineToy(1);
  batch.amount = limit - 1;
  for (int made = 0; made < 3; ++made) player->machines.SaveMachineToy(batch, 1);
  EXPECT_EQ(Data().totalMachineCollectCountList[1], limit);
  player->machines.MachineToyCollecterMoveToStorage(1);
  ExpectToSurviveARestart();
  EXPECT_EQ(store->Entries().at("totalMachineCollectCountList"), "[0,0,0]");

  player->warehouse.SelectDelivery(4);
  player->warehouse.StorageToDelivery(0, {{2, limit - 1}, {2, 1}});
  Restart();
  EXPECT_TRUE(Data().storageToyIdList.empty());
  player->countries.MoveCountry(4);
  EXPECT_EQ(player->countries.ToyBuildingStorageCount(2), 0);
  player->warehouse.DeliverStoredLoads();
  Restart();
  // A second delivery after the restart must bring nothing, as the first emptied the load; the
  // check for limit + 1 would show a double amount.
  player->warehouse.DeliverStoredLoads();
  player->countries.MoveCountry(4);
  EXPECT_TRUE(player->countries.ToyBuildingStorageAmountCheck({player->wishes.MakeWish(2, limit, 0)}));
  EXPECT_FALSE(player->countries.ToyBuildingStorageAmountCheck({player->wishes.MakeWish(2, limit + 1, 0)}));
}

TEST_F(ToysTest, AutomaticCollectionTakesItsThroughputFromTheFront) {
  StartFrom(R"({"machineToyIdList": [[3, 7], [], []], "machineCollectToyCount": [[4, 9], [], []]})");
  // The 10 are taken in order: 4 of toy 3, which leaves the machine, then 6 of the 9 of toy 7, so
  // 3 remain.
  player->machines.AutoCollect(0, 10);
  EXPECT_THAT(Data().machineToyIdList[0], ElementsAre(7));
  EXPECT_EQ(Data().totalMachineCollectCountList[0], 3);
  EXPECT_THAT(Data().storageToyCountList, ElementsAre(4, 6));
  ExpectToSurviveARestart();
}

TEST_F(ToysTest, ATruckCarriesNoMoreThanTheWarehouseHeld) {
  StartFrom(R"({"storageToyIdList": [2, 4], "storageToyCountList": [3, 6]})");
  // Of toy 2 the first entry takes 2 and the second the last 1 of the 5 it wants. Toy 9 is not in
  // stock and -4 is no amount, so both travel as 0 and the 6 of toy 4 stay.
  player->warehouse.StorageToDelivery(0, {{2, 2}, {2, 5}, {9, 3}, {4, -4}});
  EXPECT_THAT(Data().storageToyIdList, ElementsAre(4));
  EXPECT_THAT(Data().storageToyCountList, ElementsAre(6));
  player->warehouse.DeliverStoredLoads();
  EXPECT_THAT(Data().buildingStorageToyIDList[0], ElementsAre(2, 9, 4));
  EXPECT_THAT(Data().buildingStorageToyCountList[0], ElementsAre(3, 0, 0));
}

TEST_F(ToysTest, UpgradesStopAtTheLastRowOfTheirTables) {
  for (int upgrade = 0; upgrade < 5; ++upgrade) player->machines.UpgradeToyCollector(0);
  EXPECT_EQ(Data().toyCollectorLvList[0], 5);
  EXPECT_EQ(Data().autoToyCollectorLvList[0], 1);
  // Levels count from 1, so the last storage level equals the size of its table; 200 rounds must
  // not step past it.
  for (int upgrade = 0; upgrade < 200; ++upgrade) {
    player->machines.UpgradeToyCollector(0);
    player->machines.UpgradeToyMachine(0);
    player->machines.PurchaseMachineSlot();
    player->warehouse.StorageUpgrade();
    player->warehouse.DeliveryUpgrade();
    player->board.UpgradeResearchSlot();
    player->town.UpgradeStorageResearchSlot();
  }
  EXPECT_EQ(Data().researchSlotCount, kBoardSlots);
  EXPECT_EQ(Data().storageLv, std::ssize(ShippedTables().dicStorageSpec));
  ExpectToSurviveARestart();
}

}  // namespace
}  // namespace quillmart
