/*
 * Lets a bot play 40 simulated minutes from an empty save, then checks when its milestones came:
 * some not too late, one not too early, and none after a long lull.
 */
#include "driver/bot/bot.h"

#include "support/play_test.h"

namespace quillmart {
namespace {

using BotTest = PlayTest;

TEST_F(BotTest, FromAnEmptyFolderTheFirstMilestonesComeInTime) {
  Bot bot(Start(""));
  const Milestones& milestones = bot.Play(40min);
  EXPECT_THAT(milestones.MinuteOf("tutorial"), testing::Optional(testing::Le(8)));
  EXPECT_THAT(milestones.MinuteOf("second_floor"), testing::Optional(testing::Le(20)));
  // The tutorial's moon must not buy the first finished toy.
  EXPECT_GE(milestones.MinuteOf("finished_toy").value_or(40), 20);
  EXPECT_FALSE(milestones.MinuteOf("bankruptcy"));
  EXPECT_GT(Record().orderClearCount, 10);

  double last = 0;
  for (const Milestones::Entry& entry : milestones.All()) {
    EXPECT_LE(entry.minute - last, 10) << "nothing new before " << entry.name;
    last = entry.minute;
  }
  // The stretch after the last milestone counts as a lull too.
  EXPECT_LE(40 - last, 10);
}

}  // namespace
}  // namespace quillmart
