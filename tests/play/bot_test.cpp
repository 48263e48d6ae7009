#include "driver/bot/bot.h"

#include "support/play_test.h"

namespace quillmart {
namespace {

using BotTest = PlayTest;

TEST_F(BotTest, FromAnEmptyFolderTheFirstMilestonesComeInTime) {
  Bot bot(Start(""));
  const Milestones& milestones = bot.Play(20min);
  EXPECT_THAT(milestones.MinuteOf("tutorial"), testing::Optional(testing::Le(8)));
  EXPECT_THAT(milestones.MinuteOf("second_floor"), testing::Optional(testing::Le(20)));
  EXPECT_FALSE(milestones.MinuteOf("bankruptcy"));
  EXPECT_GT(Record().orderClearCount, 10);
}

}  // namespace
}  // namespace quillmart
