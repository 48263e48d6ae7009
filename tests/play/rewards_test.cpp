/*
 * Earns rewards through quests, achievements, mails and coupons and compares the record before and
 * after, down to the exact amount. The saves are written so that one action completes the reward,
 * and several tests then tap twice, restart or leave the scene to prove that it is paid once and
 * not lost. The last test covers the sound switches and the credits in the settings.
 */
#include "platform/local/local_web_app.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

class RewardsTest : public PlayTest {
 protected:
  /// `keys` go into the save of a player with 100 chocolates who has finished the tutorial.
  void OpenStore(const std::string& keys = R"("fuel": 0)") {
    // The keys are pasted in after a comma, so they must not be empty; that is why the default
    // names a harmless one.
    Start(scenes::kStore, R"({"tutorialStep": 15, "chocoCount": 100, )" + keys + "}").Wait(4s);
  }
  void TapAndWait(const std::string& name) {
    driver->Tap(name);
    driver->Wait(0.4s);
  }
  void Redeem(const std::string& code) {
    TapAndWait("settings");
    TapAndWait("coupon");
    driver->Type(code);
    TapAndWait("redeem");
    TapAndWait("coupon_popup/close");
  }
};

/// One toy short of a quest whose reward is chocolate.
constexpr const char* kNearlyDoneQuest = R"("questType": [1, 5, 6], "questData": [2])";

TEST_F(RewardsTest, AQuestCountsItsOwnEventAndIsFollowedByTheNext) {
  OpenStore(kNearlyDoneQuest);
  EXPECT_FALSE(driver->Sees("quest_text"));
  TapAndWait("quest_tab");
  // A merge is another kind of event and must leave this quest at 5 of 6.
  TheGame().player.questEvent.Emit(QuestCountId::ToyMerge);
  EXPECT_THAT(driver->TextOf("quest_text"), testing::EndsWith("(5/6)"));
  EXPECT_FALSE(driver->CanTap("quest_reward"));

  TapAndWait("to_shop");
  TapAndWait("research_button");
  // The sixth toy has to survive the restart before the reward is collected.
  driver->Restart();
  driver->Wait(4s);
  TapAndWait("quest_tab");
  TapAndWait("quest_reward");
  TapAndWait("quest_reward_popup/collect");
  EXPECT_EQ(Record().chocoCount, 100 + TheGame().tables.dicQuestData.At(2).RewardValue);
  EXPECT_THAT(driver->TextOf("quest_text"), testing::HasSubstr("(0/"));
  TapAndWait("quest_tab");
  EXPECT_FALSE(driver->Sees("quest_text"));
}

TEST_F(RewardsTest, AQuestRewardSurvivesAKillWhileItsPopupIsOpen) {
  OpenStore(R"("questType": [1, 6, 6], "questData": [2])");
  TapAndWait("quest_tab");
  // The driver's own tap doesn't wait, so the restart comes while the popup is open. The reward
  // must already be in the save by then.
  driver->Tap("quest_reward");
  ASSERT_TRUE(driver->Sees("quest_reward_popup/collect"));
  driver->Restart();
  EXPECT_EQ(Record().chocoCount, 100 + TheGame().tables.dicQuestData.At(2).RewardValue);
  EXPECT_EQ(TheGame().player.quests.Done(), 0);
  EXPECT_FALSE(Record().questRewardFlag);
}

TEST_F(RewardsTest, AnAchievementPaysEachStepOnceAndNothingPastItsLast) {
  // The count is high enough for step 3 and step 4, the last, so both can be claimed in a row.
  OpenStore(R"("achievementIdList": [2], "achievementStepList": [3], "achievementCountList": [999999])");
  const DTHandler& dt = TheGame().dt;
  const int first = dt.FindAchievement(2, 3).RewardValue, last = dt.FindAchievement(2, 4).RewardValue;
  EXPECT_TRUE(driver->Sees("menu_achievements/alert"));
  TapAndWait("menu_achievements");
  EXPECT_TRUE(driver->Sees("banner"));
  EXPECT_FALSE(driver->CanTap("achievement_4/claim"));

  // The point is kept, since later taps must hit the same spot even when the button can't be
  // tapped any more.
  const Vec2 claim = driver->Find("achievement_2/claim")->area.Center();
  driver->Tap(claim);
  driver->Tap(claim);
  EXPECT_EQ(Record().chocoCount, 100 + first);
  // Of these three taps the first pays the last step and the others pay nothing.
  for (int tap = 0; tap < 3; ++tap) {
    driver->Wait(1.1s);
    driver->Tap(claim);
  }
  EXPECT_EQ(Record().chocoCount, 100 + first + last);

  TapAndWait("achievement_popup/close");
  EXPECT_FALSE(driver->Sees("banner"));
  EXPECT_FALSE(driver->Sees("menu_achievements/alert"));
}

TEST_F(RewardsTest, TakingAMailGrantsExactlyThatMail) {
  OpenStore(R"("postList": [[2, 10, 0, 0], [1, 250, 1, 1], [3, 20, 0, 2]])");
  TapAndWait("menu_mail");
  TapAndWait("mail_popup/close");
  // Opening the list a second time must not leave old rows behind or double them.
  TapAndWait("menu_mail");
  EXPECT_THAT(driver->TextOf("mail_1/message"), testing::HasSubstr("250.0K"));

  TapAndWait("mail_0/take");
  // Once the first mail is gone the fuel moves up to row 1, so this takes 20 fuel and skips the
  // gold.
  TapAndWait("mail_1/take");
  EXPECT_EQ(Record().chocoCount, 110);
  EXPECT_EQ(Record().fuel, 20);
  // The last number of a mail is its position, and the remaining mail goes from 1 to 0.
  EXPECT_EQ(Saved("postList"), "[[1,250,1,0]]");

  TapAndWait("mail_0/take");
  // A unit of 1 puts the 250 in the second place, which the list shows as 250.0K.
  EXPECT_EQ(Record().goldList, (GoldAmount{0, 250}));
  EXPECT_TRUE(driver->Sees("no_mail"));
}

TEST_F(RewardsTest, ACouponOfTwelveCharactersPaysOnce) {
  options.settings.coupons = {
      {"POMIPOMI0003", 3}, {"POMIPOMI0009", 9}, {"POMIPOMI00013", 1}, {"SHORTCODE1", 1}};
  OpenStore();
  // In turn: thirteen characters, ten characters, a reward number that pays nothing, and a code
  // that isn't known.
  for (const char* code : {"POMIPOMI00013", " SHORTCODE1 ", "POMIPOMI0009", "NOSUCHCOUPON"}) {
    Redeem(code);
    EXPECT_EQ(Record().chocoCount, 100) << code;
    EXPECT_FALSE(driver->Sees("notice")) << code;
  }
  // The spaces around the code are dropped, leaving twelve characters; reward 3 turns 100
  // chocolates into 1100.
  Redeem(" POMIPOMI0003 ");
  EXPECT_THAT(driver->TextOf("notice"), testing::HasSubstr("1000"));
  driver->Wait(2s);
  Redeem("POMIPOMI0003");
  EXPECT_TRUE(SeesNotice(NoticeId::CouponUsed));
  EXPECT_EQ(Record().chocoCount, 1100);
}

TEST_F(RewardsTest, ACouponAnsweredAfterLeavingTheStoreStillPays) {
  options.settings.coupons = {{"POMIPOMI0001", 1}};
  OpenStore();
  TheGame().world.services.Get<LocalWebApp>()->latency = 3s;
  Redeem("POMIPOMI0001");
  // The answer takes three seconds, so the store is gone before it comes. Reward 1 still adds
  // 13500 to the 100.
  TheGame().world.LoadScene(scenes::kHub);
  driver->Wait(3s);
  EXPECT_EQ(Record().chocoCount, 13600);
}

TEST_F(RewardsTest, TheSettingsSwitchTheSoundAndShowTheCredits) {
  OpenStore();
  TapAndWait("settings");
  TapAndWait("music_switch");
  TapAndWait("effects_switch");
  EXPECT_EQ(driver->audio.music, "");
  // Cleared so that only the effect of the next tap could be recorded.
  driver->audio.effects.clear();
  TapAndWait("language");
  EXPECT_TRUE(SeesNotice(NoticeId::LanguageButton));
  EXPECT_TRUE(driver->audio.effects.empty());
  TapAndWait("music_switch");
  EXPECT_NE(driver->audio.music, "");

  TapAndWait("credits");
  EXPECT_FALSE(driver->Sees("banner"));
  TapAndWait("close_credits");
  EXPECT_TRUE(driver->Sees("banner"));
}

}  // namespace
}  // namespace quillmart
