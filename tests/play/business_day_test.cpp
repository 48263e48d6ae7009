/*
 * Runs the shop's clock to closing time and over into the next day, and brings the player back
 * after time away to collect an offline reward. Both parts restart the game at awkward moments,
 * because wages and rewards must be booked exactly once. Gold is compared before and after an
 * action, so that the starting amount does not matter.
 */
#include "shell/day/offline_reward_popup.h"
#include "support/play_test.h"
#include "support/videos.h"

namespace quillmart {
namespace {

class BusinessDayTest : public PlayTest {
 protected:
  /// Three seconds before closing time, when the last hour will bring the clerk's wages to 300 gold.
  Driver& StartLate() {
    // The last hour raises the recorded 299 to 300, which closing takes from the 500 gold, leaving
    // 200.
    return Start(scenes::kStore, R"({"tutorialStep": 15, "dailyHour": 20, "dailyTenMinuteCount": 5,
        "dailySecondCount": 6, "gold": [500], "dailyHirePayList": [[299, 0, 1]],
        "openStoreSlotCount": 1, "avatarIdList": [1],
        "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 0]]})");
  }
};

TEST_F(BusinessDayTest, ADayLastsTwelveMinutesAndTheNextBeginsByItself) {
  Driver& game = Start(scenes::kStore, R"({"tutorialStep": 15})");
  game.Wait(179.5s);
  EXPECT_EQ(game.TextOf("clock"), "Day 1  12:00 PM");
  // This makes 718.5 seconds, just short of the twelve minutes; the next wait passes them and
  // closes the shop.
  game.Wait(539s);
  EXPECT_EQ(Record().dayCount, 1);
  game.Wait(3s);
  EXPECT_EQ(game.TextOf("clock"), "Day 1  21:00 PM");
  EXPECT_EQ(game.TextOf("day_total"), "-0");
  game.Wait(19s);
  EXPECT_EQ(game.TextOf("day_banner"), "Day 2");
  EXPECT_EQ(game.TextOf("clock"), "Day 2  9:00 AM");
}

TEST_F(BusinessDayTest, ClosingIsPaidOnceAcrossARestart) {
  Driver& game = StartLate();
  game.WaitFor("closing_report");
  // The restart comes as soon as the report appears, so the wages and the new day must already be
  // saved by then.
  game.Restart();
  game.Wait(5s);
  EXPECT_FALSE(game.Sees("closing_report"));
  EXPECT_EQ(game.TextOf("gold"), "200");
  EXPECT_EQ(Record().dayCount, 2);
}

TEST_F(BusinessDayTest, TapsOnTheReportStartOneClockAndTheClosingVideo) {
  Driver& game = StartLate();
  game.Wait(5s);
  EXPECT_EQ(game.TextOf("day_spending"), "-300");
  game.Tap("closing_report");
  // The second tap must not start another clock. Ten minutes of shop time take ten seconds, so 25
  // seconds lead to 9:20, and two clocks running together would be further on.
  game.Tap("closing_report");
  SkipVideo(game);
  game.Wait(25s);
  EXPECT_EQ(game.TextOf("clock"), "Day 2  9:20 AM");
}

class OfflineRewardTest : public PlayTest {
 protected:
  /// The one toy earns 8 for every five seconds away.
  Driver& ComeBackAfter(Seconds away, int tutorialStep = 15, int chocolates = 12) {
    Driver& game = Start(scenes::kStore, fmt::format(R"({{"tutorialStep": {}, "researchToyList": [[0, 3]],
        "chocoCount": {}}})",
                                                     tutorialStep, chocolates));
    game.Wait(30s);
    game.Restart(away);
    game.Wait(0.5s);
    return game;
  }
  /// What the action adds to the gold in the frames in which the offline reward is paid.
  int GainOf(const Action& action) {
    // The second entry counts thousands, so {400, 2} is 2400. It is read only if present, since a
    // small amount may have a single entry.
    const auto gold = [this] {
      return Record().goldList[0] + (Record().goldList.size() > 1 ? Record().goldList[1] * 1000 : 0);
    };
    // Gains are rounded down to a multiple of 400: 815 counts as 800. The expected rewards are
    // such multiples, so small drops in between do not disturb them.
    const int before = gold();
    action();
    // The toy goes on dropping a little of its own.
    return (gold() - before) / 400 * 400;
  }
};

TEST_F(OfflineRewardTest, WaitsThroughAKillAndIsPaidOnce) {
  Driver& game = ComeBackAfter(2h);
  EXPECT_THAT(game.TextOf("time_away"), testing::StartsWith("2H "));
  // A second restart, with no time away, must neither lose the unclaimed reward nor replace it
  // with one for a shorter absence.
  game.Restart();
  game.Wait(0.5s);
  EXPECT_EQ(GainOf([&] { game.Tap("offline_reward_popup/close"); }), 800);
  game.Wait(20s);
  game.Restart();
  game.Wait(3s);
  EXPECT_FALSE(game.Sees("offline_gold"));
}

TEST_F(OfflineRewardTest, TripleCostsTenChocolates) {
  Driver& game = ComeBackAfter(1h);
  // One hour pays 800, the same as two hours in the test above, and three times that is 2400.
  EXPECT_EQ(GainOf([&] { game.Tap("triple"); }), 2400);
  EXPECT_EQ(Record().chocoCount, 2);
}

TEST_F(OfflineRewardTest, TripleLooksOffWithoutTenChocolates) {
  Driver& game = ComeBackAfter(1h, 15, 9);
  EXPECT_TRUE(game.Sees("triple"));
  EXPECT_FALSE(game.CanTap("triple"));
}

TEST_F(OfflineRewardTest, AVideoDoublesIt) {
  Driver& game = ComeBackAfter(1h);
  game.Tap("double");
  EXPECT_EQ(GainOf([&] { WatchVideo(game); }), 1600);
}

TEST_F(OfflineRewardTest, AVideoThatEndsAfterThePopupClosedPaysNothing) {
  Driver& game = ComeBackAfter(1h);
  game.Tap("double");
  auto& popup = *TheGame().world.stage.Find("offline_reward_popup")->Get<OfflineRewardPopup>();
  // Closing pays the plain 800 while the video is still to come; its end must then add nothing.
  EXPECT_EQ(GainOf([&] { popup.CustomHide(); }), 800);
  EXPECT_EQ(GainOf([&] { WatchVideo(game); }), 0);
}

TEST_F(OfflineRewardTest, StaysShutDuringTheTutorial) {
  EXPECT_FALSE(ComeBackAfter(1h, 9).Sees("offline_gold"));
}

TEST(OfflineSpanTest, ShowsOnlyThePartsThatAreNotZero) {
  EXPECT_EQ(OfflineRewardPopup::SpanText(24h + 5min), "1D 5M ");
  EXPECT_EQ(OfflineRewardPopup::SpanText(0s), "");
}

}  // namespace
}  // namespace quillmart
