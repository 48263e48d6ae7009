/*
 * Follows a toy from the charge that pays for it to the board, the shelf and the quests. The meter
 * gains charges with time, a tap on the research button turns one into a board entry, and instant
 * toys reach the same board for gold, chocolate or a video. The board's free slots limit both
 * ways, so several tests fill it to show that a refused toy costs nothing. Buff times and charges
 * are also checked across a restart.
 */
#include "research/creation/research_toy_gen_button.h"
#include "research/creation/research_toy_manager.h"
#include "support/research_test.h"

namespace quillmart {
namespace {

class ToyCreationTest : public ResearchTest {
 protected:
  // Measures from the moment of the call, so the result is a full charging time only if the
  // previous charge has just come in. It must not be called with a full meter, where the count can
  // no longer rise.
  Seconds TimeToNextCharge() {
    const Seconds start = driver->Elapsed();
    const int before = Record().chargeCount;
    EXPECT_TRUE(driver->WaitUntil([&] { return Record().chargeCount > before; }, 60s));
    return driver->Elapsed() - start;
  }
  void SitThroughVideo() { driver->Wait(10s); }
};

TEST_F(ToyCreationTest, TheMeterFillsAtHalfSpeedAndFasterWithTapsOrTheBuff) {
  Driver& game = StartInShop(R"("chargeCount": 0, "researchToyList": [[0,1],[1,2],[2,3],[3,4]])");
  // Discards the first, partly filled charge so that the next measurement begins at zero.
  TimeToNextCharge();
  EXPECT_NEAR(TimeToNextCharge().count(), 40, 0.01);

  // The board is full, so the ten taps spend none of the two charges, but each still moves the
  // meter on by a second: 40 - 10 = 30.
  for (int tap = 0; tap < 10; ++tap) game.Tap("research_button");
  EXPECT_TRUE(SeesNotice(NoticeId::ResearchBoardFull));
  EXPECT_EQ(game.TextOf("charge_count"), "2/5");
  EXPECT_NEAR(TimeToNextCharge().count(), 30, 0.5);

  Record().researchSpeedBuffTime = 60;
  // The buff makes the meter five times as fast, 8 seconds instead of 40. This is the fourth
  // charge; the 30 seconds that follow have room for three more, yet the count stops at 5.
  EXPECT_NEAR(TimeToNextCharge().count(), 8, 0.01);
  game.Wait(30s);
  EXPECT_EQ(Saved("chargeCount"), "5");

  ComponentOf<ResearchToyGenButton>("research").StopChargeResearch();
  Record().chargeCount = 0;
  // About 22 seconds of the buff are left, so a meter still running would gain two charges in this
  // time.
  game.Wait(20s);
  EXPECT_EQ(Record().chargeCount, 0);
}

TEST_F(ToyCreationTest, ATapSpendsAChargeAndARefillSurvivesARestart) {
  Driver& game = StartInShop(R"("collectToyList": [])");
  game.Tap("research_button");
  // The first tap used the last charge, so this one must add nothing to the board.
  game.Tap("research_button");
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 1}}));
  EXPECT_EQ(Saved("chargeCount"), "0");
  Go("new_toy_close");
  game.Tap("research_refill");
  SitThroughVideo();
  // The refill has to be in the save by the end of the video, as the restart reads it back from
  // there.
  game.Restart();
  EXPECT_EQ(Record().chargeCount, 5);
}

TEST_F(ToyCreationTest, AnInstantToyCostsWhatItsSlotShowsAndOnlyWhenItIsPlaced) {
  Driver& game =
      StartInShop(R"("collectToyList": [1, 2, 3], "toyCollectCountList": [16, 4, 3], "chocoCount": 4)");
  const DtToyData& first = TheGame().player.collection.LevelData(1);
  const int unit = first.CreateToySellUnit, price = first.CreateToySellPrice;
  // Gold for four of toy 1, in the unit of its price; the board has room for two.
  Record().goldList.assign(unit + 1, 0);
  // The position in the gold list is the unit, so the list is made just long enough to hold the
  // price's own unit.
  Record().goldList[unit] = 4 * price;
  Go("instant_button");
  EXPECT_FALSE(game.CanTap("instant_4"));
  EXPECT_EQ(game.TextOf("instant_3/price"), "3");
  // The first round costs 3 of the 4 chocolates. The second cannot be paid and leaves the
  // remaining 1 untouched.
  for (int turn = 0; turn < 2; ++turn) {
    Go("instant_3");
    game.Tap("create_for_chocolate");
  }
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughChoco));
  EXPECT_EQ(Record().chocoCount, 1);
  Go("instant_2");
  game.Tap("create_for_video");
  SitThroughVideo();

  EXPECT_EQ(game.TextOf("instant_1/price"), TheGame().dt.GetGoldPriceText(price, unit));
  // Two of the three taps find a free slot. The third is refused and not charged, so 4 prices less
  // 2 leaves 2, although there was gold for more.
  for (int turn = 0; turn < 3; ++turn) game.Tap("instant_1");
  EXPECT_TRUE(SeesNotice(NoticeId::ResearchBoardFull));
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 3}, {1, 2}, {2, 1}, {3, 1}}));
  EXPECT_EQ(Record().goldList.at(unit), 2 * price);
  EXPECT_EQ(Record().toyCollectCountList, (IntList{16, 4, 3}));

  // Merging toys frees slots again, and the offer then changes from a price to a free toy.
  game.Drag("slot_2", "slot_3");
  game.Wait(0.5s);
  game.Drag("slot_1", "slot_3");
  EXPECT_EQ(game.TextOf("instant_3/price"), "Free");

  game.Wait(0.5s);
  game.Drag("slot_0", "keep_slot");
  game.Wait(0.5s);
  EXPECT_FALSE(game.Sees("instant_drawer"));
}

TEST_F(ToyCreationTest, ResearchFinishedToysAndLevelUpsCountForTheirQuests) {
  const std::pair<QuestCountId, Action> deeds[] = {
      {QuestCountId::ResearchCreate, [this] { Go("research_button"); }},
      {QuestCountId::ToyMerge, [this] { driver->Drag("slot_0", "slot_1"); }},
      {QuestCountId::ToyUpgrade, [this] {
         for (const char* button : {"left_arrow", "menu_collection", "toy_level_up"}) Go(button);
       }}};
  for (const auto& [quest, deed] : deeds) {
    // The middle number is the progress: each deed must raise it from 0 to 1. The save provides
    // for all of them at once, with two equal toys to merge and enough pieces of toy 1 for a
    // level.
    StartInShop(fmt::format(R"("questType": [{},0,9], "researchToyList": [[0,10],[1,10]], )"
                            R"("collectToyList": [1], "toyCollectCountList": [900], "toyCollectLvList": [1])",
                            int(quest)));
    deed();
    EXPECT_EQ(Record().questType, (IntList{int(quest), 1, 9}));
  }
}

TEST_F(ToyCreationTest, ABlankToyTakesTouchesButBelongsNowhereAndEarnsNothing) {
  Driver& game = StartInShop(R"("gold": [7])");
  Node& shop = *Board().node.Parent();
  // Reaches the blank toy through the manager, since it has no entry on the board to find it by.
  DragReserchToy& drag = shop.Get<ResearchToyManager>()->TouchCreateResearch().drag;
  drag.Menu();
  EXPECT_FALSE(game.Sees("toy_remove"));
  drag.MenuCheck();
  game.Wait(0.3s);
  game.Tap("toy_remove");
  game.Drag("blank_toy", "slot_0");
  // Leaves time in which a real toy could have been entered or earned gold; the board must stay
  // empty and the gold at 7.
  game.Wait(6s);
  EXPECT_EQ(Record().researchToyList, IntRows{});
  EXPECT_EQ(Record().goldList, IntList{7});
}

TEST_F(ToyCreationTest, ABuffRunsOnAcrossARestartAndThenIsOfferedAgain) {
  Driver& game = StartOnStreet(R"("researchSpeedBuffTime": 0)");
  Go("revenue_buff");
  game.Tap("buff_watch");
  ASSERT_TRUE(game.WaitUntil([&] { return Record().revenueDoubleBuffTime > 0; }, 10s));
  EXPECT_EQ(game.TextOf("revenue_time_left"), "19:59");
  EXPECT_FALSE(game.Sees("pick_revenue"));
  // The revenue buff is running and can no longer be picked, so the same button now starts the
  // other one. With both running it stops responding.
  Go("buff_watch");
  ASSERT_TRUE(game.WaitUntil([&] { return Record().researchSpeedBuffTime > 0; }, 10s));
  EXPECT_EQ(game.TextOf("speed_time_left"), "00:50");
  EXPECT_FALSE(game.CanTap("buff_watch"));

  const int left = Record().revenueDoubleBuffTime;
  game.Restart();
  game.Wait(60s);
  // The 60 seconds waited plus one that passed around the restart. The shorter buff has run out
  // meanwhile and can be picked again.
  EXPECT_EQ(Record().revenueDoubleBuffTime, left - 61);
  EXPECT_EQ(Saved("researchSpeedBuffTime"), "0");
  Go("speed_buff");
  EXPECT_TRUE(game.CanTap("pick_speed"));
}

}  // namespace
}  // namespace quillmart
