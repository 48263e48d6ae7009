/*
 * Buys costume boxes with gold, chocolate and videos, and counts the pieces that the record holds
 * afterwards. Most tests return through a restart, which shows that price and piece were saved
 * together before the popup closed. The last two look at the odds: as the player reads them, and
 * as the functions that turn a roll into a grade and a part.
 */
#include "mascot/costume_boxes/costume_product_reward_popup.h"
#include "support/play_test.h"
#include "support/videos.h"

namespace quillmart {
namespace {

class CostumeBoxTest : public PlayTest {
 protected:
  // The keys are placed in front of the tutorial step, so they must end with a comma or be empty.
  void Open(const std::string& keys = {}) {
    Start(scenes::kStore, "{" + keys + R"("tutorialStep": 15})");
    Tap("menu_costume_boxes");
  }
  void ComeBackAfter(Seconds away) {
    driver->Restart(away);
    Tap("menu_costume_boxes");
  }
  size_t Pieces() {
    const PlayerData& data = Record();
    return data.costumeHairList.size() + data.costumeClothList.size() + data.costumeLegWearList.size() +
           data.costumeBHairList.size() + data.costumeBClothList.size() + data.costumeBLegWearList.size();
  }
};

TEST_F(CostumeBoxTest, GoldBoxesGrowDearerAndAKillLosesNoPiece) {
  // The fourth entry counts billions. The boxes cost 2 and then 4 of the 7, which leaves 1, too
  // little for a third.
  Open(R"("gold": [0, 0, 0, 7],)");
  EXPECT_EQ(driver->TextOf("gold_box/buy"), "2.0B");
  Tap("gold_box/buy");
  EXPECT_EQ(driver->TextOf("draw_again"), "4.0B");
  Tap("draw_again");
  ComeBackAfter(0s);
  EXPECT_EQ(Pieces(), 2u);
  EXPECT_EQ(TheGame().player.wallet.GoldText(), "1.0B");
  EXPECT_EQ(TheGame().player.achievements.Count(Achievement::PurchaseCostume), 1)
      << "a redraw does not count";

  Tap("gold_box/buy");
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughGold));
  EXPECT_EQ(Pieces(), 2u);
}

// A box costs 30: 65 pays for two and leaves 5, so both ways to buy another are off.
TEST_F(CostumeBoxTest, PremiumBoxesLastAsLongAsTheChocolate) {
  Open(R"("chocoCount": 65,)");
  Tap("premium_box/buy");
  Tap("draw_again");
  EXPECT_FALSE(driver->CanTap("draw_again"));
  Tap("costume_reward_popup/ok");
  EXPECT_FALSE(driver->CanTap("premium_box/buy"));
  ComeBackAfter(0s);
  EXPECT_EQ(Record().chocoCount, 5);
  EXPECT_EQ(Pieces(), 2u);
}

TEST_F(CostumeBoxTest, VideoBoxesComeOnceAnHourAndThreeTimesADay) {
  Open();
  Tap("video_box/buy");
  EXPECT_EQ(Pieces(), 0u);
  WatchVideo(*driver);
  EXPECT_EQ(Pieces(), 1u);
  Tap("draw_again");
  EXPECT_THAT(driver->TextOf("notice"), testing::HasSubstr("59 min"));
  // The label tells how many videos are left today, and the one just watched has been taken off.
  EXPECT_EQ(driver->TextOf("draw_again"), "2/3");

  ComeBackAfter(1h);
  Tap("video_box/buy");
  SkipVideo(*driver);
  EXPECT_EQ(driver->TextOf("video_box/buy"), "1/3") << "a skipped video stays spent";
  ComeBackAfter(1h);
  Tap("video_box/buy");
  WatchVideo(*driver);
  ComeBackAfter(1h);
  EXPECT_FALSE(driver->CanTap("video_box/buy"));
  // Three videos were started but one was skipped, hence two pieces.
  EXPECT_EQ(Pieces(), 2u);
  ComeBackAfter(24h);
  EXPECT_EQ(driver->TextOf("video_box/buy"), "3/3");
}

TEST_F(CostumeBoxTest, TheOddsPopupShowsTheBoxsOddsAndOnlyWhatBoxesHold) {
  Open();
  Tap("premium_box/odds");
  EXPECT_EQ(driver->TextOf("normal_odds"), "30 %");
  EXPECT_EQ(driver->TextOf("ultra_odds"), "20 %");
  const Node& list = *TheGame().world.stage.Find("piece_list");
  EXPECT_TRUE(list.Find("boy_shoes_21"));
  EXPECT_FALSE(list.Find("boy_shoes_22")) << "a country's reward";
}

TEST_F(CostumeBoxTest, ARollOnAThresholdFallsToTheLowerSide) {
  using Popup = CostumeProductRewardPopup;
  using enum Popup::Grade;
  Open();
  DT::CostumeProduct box = TheGame().dt.FindCostumeProduct(1);
  // Lowering the last threshold to 0.99 leaves room for a roll of 1 beyond it. The grade passed in
  // is the one returned then; the other calls pass a grade that differs from the expected one, so
  // that it cannot be mistaken for the result.
  box.UGradeProb = 0.99f;
  EXPECT_EQ(Popup::GradeOf(box.NGradeProb, box, U), N);
  EXPECT_EQ(Popup::GradeOf(box.RGradeProb, box, N), R);
  EXPECT_EQ(Popup::GradeOf(0.99f, box, N), U);
  EXPECT_EQ(Popup::GradeOf(1, box, R), R) << "past the last threshold the grade stays";
  // Addresses are compared, so PartOf has to return the shared part itself and not a copy.
  EXPECT_EQ(&Popup::PartOf(0.3f), &kHair);
  EXPECT_EQ(&Popup::PartOf(0.6f), &kCloth);
  EXPECT_EQ(&Popup::PartOf(0.61f), &kShoes);
}

}  // namespace
}  // namespace quillmart
