/*
 * Checks that quests, achievements, mail and daily offers pay out once and stay paid. The tests
 * drive the player through its managers and read the record through Data(), often after Restart(),
 * so a payout that was never saved fails. The offer tests also set the clock, because the offers
 * stay shut until it has a time.
 */
#include "player_fixture.h"

namespace quillmart {
namespace {

using RewardsTest = PlayerFixture;
using testing::ElementsAre;

TEST_F(RewardsTest, AQuestCountsItsOwnEventsAndPaysOnce) {
  std::set<int> kinds;
  for (int quest = 0; quest < 200; ++quest) kinds.insert(player->quests.MakeQuestType().Index);
  EXPECT_EQ(*kinds.rbegin(), std::ssize(ShippedTables().dicQuestType) - 2);

  const DT::QuestData& reward = *lookup.FindQuestData(1, int(RewardCode::Choco));
  // The quest starts at 1 of 2, so one matching event completes it: FeverStart must not count,
  // OrderComplete must. Choco starts at 0, so a second payout after the restart would show as
  // twice the reward.
  StartFrom(fmt::format(R"({{"questType": [2, 1, 2], "questData": [{}], "chocoCount": 0}})", reward.Index));
  player->quests.QuestCount(QuestCountId::FeverStart);
  EXPECT_FALSE(player->quests.GetQuestReward());
  player->quests.QuestCount(QuestCountId::OrderComplete);
  EXPECT_TRUE(player->quests.GetQuestReward());
  Restart();
  EXPECT_FALSE(player->quests.GetQuestReward());
  EXPECT_EQ(Data().chocoCount, reward.RewardValue);
}

TEST_F(RewardsTest, EachStepOfAnAchievementPaysOnce) {
  EXPECT_FALSE(player->achievements.Claim(Achievement::Merge));
  player->achievements.AchievementSetCount(Achievement::Merge, INT_MAX);
  // Counting past INT_MAX must not wrap to a negative count, or the claims below would find no
  // step reached.
  player->achievements.AchievementCountUp(Achievement::Merge);
  int claims = 0;
  for (int tap = 0; tap < 100; ++tap) claims += player->achievements.Claim(Achievement::Merge);
  EXPECT_EQ(claims, std::ranges::count(ShippedTables().dicAchievements, int(Achievement::Merge),
                                       &DT::Achievements::Type) -
                        1);
  EXPECT_FALSE(player->achievements.Claim(Achievement::DailyRevenue));
  ExpectToSurviveARestart();
}

TEST_F(RewardsTest, TakenMailPaysAndTheRestMovesUp) {
  player->mail.ProvidePostReward(PostReward::AD, 5, 0);
  player->mail.ProvidePostReward(PostReward::Gold, 7, 1);
  player->mail.ProvidePostReward(PostReward::Fuel, 3, 0);
  player->mail.RecievePostReward(0);
  player->mail.RecievePostReward(1);
  EXPECT_EQ(Data().postList, (IntRows{{3, 3, 0, 0}}));
  player->mail.RecieveAllPostReward();
  EXPECT_THAT(Data().goldList, ElementsAre(0, 7));
  EXPECT_EQ(Data().fuel, 3);
  ExpectToSurviveARestart();
}

TEST_F(RewardsTest, DailyOffersOpenOnEveryNewDate) {
  EXPECT_FALSE(player->offers.AdGoldTimeCheck());
  // The third date repeats the day of the first, and the fourth the day and month of the third, so
  // the whole date has to be compared.
  const std::pair<const char*, bool> visits[] = {{"2024-04-03T00:10:00", true},
                                                 {"2024-04-03T23:00:00", false},
                                                 {"2024-05-03T09:00:00", true},
                                                 {"2025-05-03T09:00:00", true}};
  for (const auto& [time, open] : visits) {
    Restart();
    player->clock.SetCurrentTime(*ParseClockText(time));
    EXPECT_EQ(player->offers.AdGoldTimeCheck(), open) << time;
    EXPECT_EQ(player->offers.AdChocoTimeAvail(), open) << time;
    EXPECT_EQ(Data().costumeADCount == kCostumeAdsPerDay, open) << time;
    // Uses up one video, so a full count on the next visit proves a refill.
    player->offers.UseAdCostumeGachaCount();
  }
}

TEST_F(RewardsTest, TheCostumeVideoCoolsDownForAnHour) {
  player->clock.SetCurrentTime(*ParseClockText("2024-04-03T23:30:00"));
  EXPECT_TRUE(player->offers.AdcostumeTimeCheck());
  // The hour minus 10:20 leaves 49:40, the two notice arguments. The second wait ends at 00:30, so
  // the cooldown has to hold across midnight.
  world->Run(10min + 20s);
  EXPECT_FALSE(player->offers.AdcostumeTimeCheck());
  EXPECT_THAT(notices, ElementsAre(NoticeId::CostumeAdWait));
  EXPECT_THAT(noticeArguments, ElementsAre("49", "40"));
  world->Run(49min + 40s);
  EXPECT_TRUE(player->offers.AdcostumeTimeCheck());
}

}  // namespace
}  // namespace quillmart
