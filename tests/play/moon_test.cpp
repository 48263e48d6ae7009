/*
 * Waits for the moon, taps it and checks what it pays, during the tutorial and after it. The
 * tutorial's moon pays at the tap, while later ones open a popup and pay after a video. The last
 * two tests leave the moon aside and follow the doubled revenue and the board that counts gold up.
 */
#include "platform/local/stand_ins.h"
#include "shell/top_bar/moon_timer.h"
#include "support/play_test.h"
#include "support/videos.h"

namespace quillmart {
namespace {

class MoonTest : public PlayTest {
 protected:
  void WaitForMoon(int tutorialStep) {
    Start(scenes::kStore, fmt::format(R"({{"tutorialStep": {}}})", tutorialStep)).WaitFor("moon", 31s);
  }
  int MoonsTaken() { return TheGame().player.achievements.Count(Achievement::ShowMoonAD); }
};

TEST_F(MoonTest, TheTutorialsMoonPaysOnceAtATapAndEndsTheTutorial) {
  WaitForMoon(14);
  // The place is noted first, because the second tap must hit the same spot even if the first has
  // already removed the moon.
  const Vec2 moon = driver->Find("moon")->area.Center();
  driver->Tap(moon);
  driver->Tap(moon);
  driver->Wait(1s);
  EXPECT_EQ(Record().goldList, (GoldAmount{0, 0, 0, 1}));
  EXPECT_EQ(MoonsTaken(), 1);
  EXPECT_EQ(Record().tutorialStep, 15);
  EXPECT_EQ(Record().postList.size(), 1u);
  EXPECT_FALSE(driver->Sees("moon"));
}

TEST_F(MoonTest, AMoonThatCameBeforeItsStepIsPointedAtAndEndsTheTutorial) {
  Start(scenes::kStore, R"({"tutorialStep": 14})").Wait(0.5s);
  // The moon is called up by hand, ahead of its own time, and must still get the pointer and
  // finish the step.
  TheGame().world.stage.Find(scenes::kStore)->Get<MoonTimer>()->MoonGen();
  driver->Wait(1s);
  EXPECT_TRUE(driver->Sees("moon/pointer"));
  driver->Tap("moon");
  driver->Wait(1s);
  EXPECT_EQ(Record().tutorialStep, 15);
  EXPECT_FALSE(driver->Sees("moon"));
}

TEST_F(MoonTest, AKillRightAfterTheTutorialsMoonBringsNoSecondOne) {
  WaitForMoon(14);
  driver->Tap("moon");
  // The restart follows the tap directly, so the payment and the new step cannot wait for an
  // animation to end.
  driver->Restart();
  driver->Wait(5s);
  EXPECT_EQ(Record().tutorialStep, 15);
  EXPECT_FALSE(driver->Sees("moon"));
  EXPECT_TRUE(driver->CanTap("menu_mail"));
}

TEST_F(MoonTest, LaterMoonsPayForAVideoAndReturnHalfAMinuteAfter) {
  WaitForMoon(15);
  // A moon pays 40,000 times the profit: 26,000 times 40,000 is 1.04 billion, paid as one whole
  // billion.
  Record().leaveProfitValue = {0, 26};
  driver->Tap("moon");
  EXPECT_EQ(driver->TextOf("moon_gold"), "1.0B");
  driver->Tap("moon_popup/watch");
  SkipVideo(*driver);
  // A skipped video does not use the moon up; the popup stays and offers the video again.
  EXPECT_EQ(MoonsTaken(), 0);

  driver->Tap("moon_popup/watch");
  WatchVideo(*driver);
  EXPECT_EQ(Record().goldList, (GoldAmount{0, 0, 0, 1}));
  // Together with the wait below this brackets the half minute: no moon after 29 seconds, one by
  // 31.
  driver->Wait(29s);
  EXPECT_FALSE(driver->Sees("moon"));
  driver->WaitFor("moon", 2s);
}

TEST_F(MoonTest, TwoVideosForOneMoonPayOnce) {
  WaitForMoon(15);
  // The long delay leaves time to start a second video for the same moon before the first has been
  // answered.
  TheGame().platform.standIns.usualVideos.latency = 5s;
  driver->Tap("moon");
  for (int video = 0; video < 2; ++video) {
    driver->Tap("moon_popup/watch");
    WatchVideo(*driver);
  }
  driver->Wait(5s);
  // Without any profit the moon counts it as 1 and pays 40,000, here once.
  EXPECT_EQ(Record().goldList, (GoldAmount{0, 40}));
  EXPECT_EQ(MoonsTaken(), 1);
}

TEST_F(MoonTest, TheIdleRevenueIsDoubledUntilTheBuffRunsOut) {
  Start(scenes::kStore, R"({"tutorialStep": 15, "revenueDoubleBuffTime": 8})").Wait(4s);
  driver->Tap("to_shop");
  Record().leaveProfitValue = {600};
  TheGame().player.idleProfit.changed.Emit();
  EXPECT_EQ(driver->TextOf("revenue_text"), "1.2K");
  // Ten seconds have now passed in all, more than the eight that the buff lasts, so 1,200 falls
  // back to 600.
  driver->Wait(6s);
  EXPECT_EQ(driver->TextOf("revenue_text"), "600");
}

TEST_F(MoonTest, TheGoldBoardCountsUpItsTopUnitAndAddsLowerOnesAtOnce) {
  Start(scenes::kDeveloper).ScrollTo("gold_board_page");
  driver->Tap("gold_board_page");
  driver->Tap("add_unit_1");
  driver->Wait(0.9s);
  EXPECT_EQ(driver->TextOf("board_gold"), "0");
  // This amount is passed on the way up, so it is polled for instead of being read at a fixed
  // moment.
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->TextOf("board_gold") == "125.0K"; }, 1s));
  driver->Tap("add_unit_0");
  driver->Wait(2s);
  EXPECT_EQ(driver->TextOf("board_gold"), "250.2K");
  driver->Tap("reset_board");
  EXPECT_EQ(driver->TextOf("board_gold"), "0");
}

}  // namespace
}  // namespace quillmart
