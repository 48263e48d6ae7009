#include "support/beginner.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using CoreLoopTest = PlayTest;

TEST_F(CoreLoopTest, AFirstDayIsAllThereAgainAfterARestart) {
  Driver& game = Start("");
  Beginner player(game);
  player.AcceptTerms();
  game.Tap("tap_to_start");
  game.WaitFor("skip");
  game.Tap("skip");

  // Toys, a merge, a floor, a clerk, the showcase, an order, and the fever that it sets off.
  ASSERT_TRUE(player.FollowHintsTo(10));
  EXPECT_THAT(game.audio.music, testing::HasSubstr("Fast"));
  EXPECT_EQ(Saved("openStoreSlotCount"), "1");
  EXPECT_EQ(Record().userAvatarID.size(), 1u);
  EXPECT_TRUE(TheGame().player.collection.CheckCollectToyByID(2)) << "two toys merged";
  EXPECT_EQ(Record().orderClearCount, 1);
  ASSERT_TRUE(player.FollowHintsTo(15));
  ASSERT_TRUE(player.ServeUntil([&] { return game.CanTap("right_arrow"); }, 30s));
  game.Tap("right_arrow");
  ASSERT_TRUE(player.ServeUntil([&] { return game.Sees("closing_popup/dimmer"); }, 13min));
  game.Wait(1.1s);
  EXPECT_GT(std::stoi(game.TextOf("good_customers")), 1);
  EXPECT_NE(game.TextOf("day_spending"), "-0");
  EXPECT_EQ(game.TextOf("working_clerks"), "1");

  const PlayerData before = Record();
  game.Restart(1h);
  game.WaitFor("tap_to_start");
  PlayerData after = Record();
  // All but the return's own stamp, and what the clerks' set-up works out anew.
  after.currentGamePlayTime = before.currentGamePlayTime;
  after.recognizability = before.recognizability;
  EXPECT_TRUE(after == before);
  EXPECT_GT(after.orderClearCount, 2);

  player.Return();
  ASSERT_TRUE(player.ServeUntil([&] { return game.CanTap("right_arrow"); }, 30s));
  game.Tap("right_arrow");
  game.Wait(1s);
  EXPECT_THAT(game.TextOf("clock"), testing::StartsWith("Day 2  9:"));
  EXPECT_FALSE(game.Sees("shutter_1"));
  EXPECT_TRUE(player.ServeUntil([&] { return Record().orderClearCount > before.orderClearCount; }, 5min));
}

}  // namespace
}  // namespace quillmart
