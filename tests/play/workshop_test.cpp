/*
 * Follows toys through the workshop: machines fill bins, collectors empty the bins into the
 * warehouse, and a truck carries a load to a building's stock. The tests open the workshop from a
 * prepared save, act by taps or by calling a machine directly, and measure waits on the driver's
 * clock. Several of them restart in the middle, because a toy must be neither lost nor counted
 * twice on its way. Upgrades and their prices are checked with one table of cases.
 */
#include "store/production/delivery_manager.h"
#include "store/production/storage_manager.h"
#include "store/production/toy_machine_manager.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::ElementsAre;

class WorkshopTest : public PlayTest {
 protected:
  /// A player who has found a toy, in the workshop, with the machines awake. `keys` end with a comma.
  void Open(const std::string& keys = {}) {
    Start(scenes::kStore, "{" + keys + R"("collectToyList": [1], "toyCollectCountList": [1],
        "toyCollectLvList": [1], "tutorialStep": 15})");
    Enter();
  }
  // Call this again after each restart, which does not lead back into the workshop by itself.
  void Enter() {
    Tap("to_workshop");
    driver->WaitFor("machine_1");
  }
  ToyMachineManager& Machines() { return *TheGame().world.stage.Find("machines")->Get<ToyMachineManager>(); }
  ToyMachine& FirstMachine() { return *Machines().toyMachineList[0]; }
  int InFirstBin() { return Record().totalMachineCollectCountList[0]; }
  int Stored() { return int(TheGame().player.warehouse.GetTotalStorageToyCount()); }
  // Returns how long the condition took to come true. A timeout after 100 seconds marks the test
  // as failed but does not end it, so the caller still gets a number.
  Seconds TimeUntil(const std::function<bool()>& condition) {
    const Seconds start = driver->Elapsed();
    EXPECT_TRUE(driver->WaitUntil(condition, 100s));
    return driver->Elapsed() - start;
  }
};

TEST_F(WorkshopTest, AMachineTakesItsTicksAndOneMoreForEachToy) {
  Open();
  // A toy takes its task divided by the machine's productivity, rounded up to whole ticks of 0.1
  // seconds, plus one tick. A task of 20 at productivity 2 would take 10 + 1 ticks, or 1.1
  // seconds.
  const auto ticks =
      std::ceil(TheGame().player.collection.LevelData(1).task / FirstMachine().GetMachineSpec().Productivity);
  // The first toy is waited out so that the measurement starts exactly when one drops into the
  // bin.
  TimeUntil([&] { return InFirstBin() == 1; });
  EXPECT_NEAR(TimeUntil([&] { return InFirstBin() == 2; }).count(), (ticks + 1) * 0.1, 0.001);
  EXPECT_GT(Record().totalMachineCollectCountList[1], 0) << "a toy not yet found is made too";

  Tap("collector_contents_1");
  EXPECT_EQ(driver->TextOf("toy_1/amount"), "2");
}

TEST_F(WorkshopTest, NothingRunsBeforeTheFirstToyAndTheFourthSlotIsNotForSale) {
  // Nine in the fourth group is nine billion, so lack of gold cannot be what refuses the fourth
  // machine.
  Start(scenes::kStore, R"({"tutorialStep": 15, "gold": [0, 0, 0, 9]})");
  Enter();
  Tap("machine_switch_1");
  Machines().Operator();
  driver->Wait(15s);
  EXPECT_FALSE(driver->Sees("conveyor_toy"));
  EXPECT_EQ(InFirstBin(), 0);
  Tap("locked_machine_4");
  EXPECT_TRUE(SeesNotice(NoticeId::NotAvailable));
  EXPECT_EQ(TheGame().player.machines.Count(), 3);
}

TEST_F(WorkshopTest, AFullCollectorStopsItsMachineUntilEitherIsTapped) {
  Open(R"("toyMachineLvList": [4, 1, 1],)");
  int collected = 0;
  // One round for each way of emptying a full bin. Both rounds must leave the machine running
  // again.
  for (const char* emptier : {"collector_1", "machine_1"}) {
    TimeUntil([&] { return InFirstBin() > 0; });
    Tap("collector_1");
    EXPECT_EQ(Stored(), collected) << "a bin with room ignores the tap";

    TimeUntil([&] { return driver->Sees("collector_full_1"); });
    EXPECT_EQ(driver->TextOf("collector_count_1"), "10/10");
    EXPECT_EQ(driver->TextOf("machine_switch_1"), "OFF");
    Tap(emptier);
    // The assignment inside the check also moves the running total on, to 10 in the first round
    // and 20 in the second.
    EXPECT_EQ(Stored(), collected += 10);
    EXPECT_EQ(driver->TextOf("collector_count_1"), "0/10");
    EXPECT_TRUE(FirstMachine().IsProducing());
  }
  driver->Restart();
  Enter();
  EXPECT_EQ(driver->TextOf("warehouse_count"), "20/150");
}

TEST_F(WorkshopTest, ConveyorToysMoveExactlyWhileTheMachineRuns) {
  Open();
  Machines().Operator();
  // The handle turns false once its node is gone, which the end of the test relies on.
  const Handle<Node> toy = FirstMachine().node.Find("conveyor_toy");
  const auto moves = [&] {
    const float before = toy->position.x;
    driver->Wait(0.1s);
    return toy->position.x > before;
  };
  EXPECT_TRUE(moves());
  Tap("machine_switch_1");
  EXPECT_FALSE(moves());
  FirstMachine().StopProduceToy();
  EXPECT_FALSE(moves()) << "a second stop must not set it going";
  Tap("machine_1");
  EXPECT_TRUE(moves());
  // A toy cleared from the belt must vanish without being counted in the bin.
  FirstMachine().ClearMachineToy();
  driver->Wait(3s);
  EXPECT_FALSE(toy);
  EXPECT_EQ(InFirstBin(), 0);
}

TEST_F(WorkshopTest, TheFifthManualLevelUpgradesToACollectorThatEmptiesItself) {
  // Nine toys already lie in the bin, so the collector has something to take when its first
  // countdown ends.
  Open(R"("toyCollectorLvList": [5, 1, 1], "gold": [0, 0, 0, 500], "machineToyIdList": [[1], [], []],
          "machineCollectToyCount": [[9], [], []], "totalMachineCollectCountList": [9, 0, 0],)");
  Tap("collector_upgrade_1");
  EXPECT_EQ(driver->TextOf("level_now"), "Manual LV5");
  EXPECT_EQ(driver->TextOf("level_next"), "Auto LV1");
  EXPECT_EQ(driver->TextOf("auto_system_next"), "ON");
  Tap("upgrade");
  // The second upgrade comes while the countdown from the first may be running. A second countdown
  // would bring in more than one level 2 throughput.
  Tap("upgrade");
  EXPECT_NEAR(TimeUntil([&] { return Stored() > 0; }).count(), 10, 0.2);
  EXPECT_EQ(Stored(), TheGame().dt.FindAutoCollectorSpec(2, 0)->ThroughputValue) << "one countdown, not two";
  // The manual level stays at 5, and the automatic levels are counted in a list of their own.
  EXPECT_EQ(Saved("toyCollectorLvList"), "[5,1,1]");
  EXPECT_EQ(Saved("autoToyCollectorLvList"), "[2,0,0]");
}

TEST_F(WorkshopTest, AnUpgradeCostsItsPriceAndNothingAtTheTop) {
  // `way` is the taps that lead to the upgrade window, `raised` the saved value after one upgrade
  // from the start, and `top` a save with nothing left to buy. The collector needs both of its
  // levels at the top for that.
  struct Case {
    std::vector<const char*> way;
    const char* key;
    const char* raised;
    const char* top;
  };
  for (const Case& each :
       {Case{{"machine_upgrade_2"}, "toyMachineLvList", "[1,2,1]", R"("toyMachineLvList": [1, 25, 1],)"},
        Case{{"collector_upgrade_1"},
             "toyCollectorLvList",
             "[2,1,1]",
             R"("toyCollectorLvList": [5, 1, 1], "autoToyCollectorLvList": [15, 0, 0],)"},
        Case{{"warehouse_upgrade"}, "storageLv", "2", R"("storageLv": 20,)"},
        Case{{"delivery", "upgrade_tab"}, "deliveryLv", "2", R"("deliveryLv": 20,)"}}) {
    SCOPED_TRACE(each.key);
    const auto show = [&](const std::string& keys) {
      Open(keys);
      for (const char* name : each.way) Tap(name);
      driver->Wait(0.3s);
    };
    show(R"("gold": [1],)");
    Tap("upgrade");
    EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughGold));

    show(R"("gold": [0, 100],)");
    // `stoi` stops at the first character that is not a digit, so the unit behind the number on
    // the button is ignored. A price of 3 thousand would leave [0,97].
    const int thousands = std::stoi(driver->TextOf("upgrade"));
    Tap("upgrade");
    EXPECT_EQ(Saved(each.key), each.raised);
    EXPECT_EQ(Saved("gold"), fmt::format("[0,{}]", 100 - thousands));

    show(each.top);
    EXPECT_EQ(driver->TextOf("upgrade"), "MAX");
    EXPECT_FALSE(driver->CanTap("upgrade"));
    EXPECT_FALSE(driver->Sees("level_next"));
  }
}

// Ends with a comma because `Open` puts its own keys right behind it.
constexpr const char* kStock =
    R"("storageToyIdList": [1, 2], "storageToyCountList": [15, 10], "userLv": 15,)";

TEST_F(WorkshopTest, TheTruckTakesALimitedLoadToTheChosenCountry) {
  Open(kStock);
  Tap("delivery");
  Tap("load_1/max");
  driver->Wait(0.3s);
  Tap("load_2/max");
  // The truck holds 20. All 15 of toy 1 are loaded first, which leaves room for 5 of the 10 of toy
  // 2.
  EXPECT_EQ(driver->TextOf("load_2/amount"), "5/10");
  const Rect slider = driver->Find("load_2/slider")->area;
  driver->Tap(Vec2{slider.max.x - 5, slider.Center().y});
  EXPECT_EQ(driver->TextOf("load_total"), "20/20") << "the slider snaps back";
  // At 35% of the way along a slider for 10 toys the amount is 3, so the load is 15 + 3.
  driver->Tap(Vec2{glm::mix(slider.min.x, slider.max.x, 0.35f), slider.Center().y});
  EXPECT_EQ(driver->TextOf("load_total"), "18/20");

  Tap("destination");
  EXPECT_FALSE(driver->CanTap("country_3"));
  Tap("country_2");
  Tap("send");
  // Toy 1 is used up and its entry is gone; toy 2 keeps 10 - 3 = 7.
  EXPECT_EQ(Saved("storageToyCountList"), "[7]");
  const Seconds trip = TimeUntil([&] { return Record().deliveryToyLists[0].empty(); });
  EXPECT_NEAR(trip.count(), 600.0 / 10, 0.2);
  EXPECT_EQ(Saved("buildingStorageToyCountList"), "[[],[15,3]]");

  Tap("delivery");
  // After the arrival the truck cannot be sent again for about 3.5 seconds.
  EXPECT_NEAR(TimeUntil([&] { return driver->CanTap("send"); }).count(), 3.5, 0.2);
}

TEST_F(WorkshopTest, ALoadOnTheRoadArrivesOnceAfterARestart) {
  Open(kStock);
  Tap("truck");
  Tap("load_1/max");
  Tap("send");
  // The first start delivers the load that was on the road. The second shows that it is not
  // delivered again.
  for (int start = 0; start < 2; ++start) {
    driver->Restart();
    Enter();
    EXPECT_THAT(Record().buildingStorageToyCountList[0], ElementsAre(15, 0));
    EXPECT_EQ(Stored(), 10);
  }
}

/// Whatever has left the bins: in the warehouse, on the truck or in a building's stock.
int64_t Moved(const PlayerData& data) {
  int64_t total = 0;
  for (const int count : data.storageToyCountList) total += count;
  for (const auto& load : data.deliveryToyLists) {
    for (const Packet::DeliveryToy& toy : load) total += toy.amount;
  }
  for (const IntList& stock : data.buildingStorageToyCountList) {
    for (const int count : stock) total += count;
  }
  return total;
}

TEST_F(WorkshopTest, EveryToyThatLeavesABinReachesTheBuildingOnce) {
  Open(R"("machineToyIdList": [[1], [2], [3]], "machineCollectToyCount": [[10], [10], [10]],
          "totalMachineCollectCountList": [10, 10, 10], "storageToyIdList": [1], "storageToyCountList": [5],
          "buildingStorageToyIDList": [[1]], "buildingStorageToyCountList": [[2]],)");
  driver->WaitFor("collector_full_2");
  // 5 in the warehouse and 2 in the building. The 30 toys in the bins do not count as moved yet.
  EXPECT_EQ(Moved(Record()), 7);
  Tap("machine_1");
  Tap("collector_2");
  // Two bins of 10 were emptied, one by its machine and one by its collector: 7 + 20 = 27.
  EXPECT_EQ(Moved(Record()), 27);

  Tap("delivery");
  Tap("load_1/max");
  Tap("load_2/max");
  Tap("send");
  // The warehouse held 15 of toy 1 and 10 of toy 2; the truck took 15 and 5.
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(Moved(Record()), 27);

  for (int start = 0; start < 2; ++start) {
    driver->Restart();
    Enter();
    EXPECT_EQ(Moved(Record()), 27);
    // The building had 2 of toy 1 and gets 15 more, along with 5 of toy 2.
    EXPECT_THAT(Record().buildingStorageToyCountList[0], ElementsAre(17, 5)) << "and none is on the truck";
    EXPECT_EQ(Record().totalMachineCollectCountList[2], 10) << "a full bin keeps its toys";
  }
}

TEST(Workshop, OddTableRowsDivideNothingByZero) {
  // Any stock shows at least one box and none shows more than 10. In the last row the limit of 5
  // is smaller than the number of boxes, so a whole-number share per box would be zero.
  for (const auto& [total, limit, boxes] : std::vector<std::array<int, 3>>{
           {0, 100, 0}, {1, 100, 1}, {25, 100, 2}, {100, 100, 10}, {999, 100, 10}, {3, 5, 3}})
    EXPECT_EQ(StorageManager::BoxCount(total, limit, 10), boxes) << total << " of " << limit;
  // With zero as the divisor the 200 stands as it is, in seconds.
  EXPECT_EQ(DeliveryManager::ArriveTime(200, 0), 200s);
}

}  // namespace
}  // namespace quillmart
