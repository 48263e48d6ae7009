/*
 * Buys from the market with chocolate, confirmed purchases and videos, and compares the record
 * before and after. The local store can be told to fail or to answer late, which lets the tests
 * cancel, leave the scene or order again while an answer is pending. Expected amounts come from
 * the product table where they are not worked out by hand.
 */
#include "platform/local/stand_ins.h"
#include "shell/shop/inapp_ui_controller.h"
#include "support/play_test.h"
#include "support/videos.h"

namespace quillmart {
namespace {

class MarketTest : public PlayTest {
 protected:
  void SetUp() override { Start(scenes::kStore, R"({"tutorialStep": 15, "chocoCount": 25})").Wait(4s); }
  // The pause after each tap lets popups open and close before the next name is looked up.
  void TapInTurn(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      driver->Tap(name);
      driver->Wait(0.4s);
    }
  }
  int CountOf(int product) { return TheGame().tables.dicShopProduct.At(product).RewardCount; }
  LocalAppStore& Store() { return TheGame().platform.standIns.appStore; }
};

TEST_F(MarketTest, GoldFollowsTheIdleProfitAndSurvivesAKillWhileItsPopupIsOpen) {
  TapInTurn({"gold"});
  EXPECT_EQ(driver->TextOf("product_8/description"), "50.0K") << "no profit counts as 1";
  // The offer is 50,000 times the profit. Here that is 30,500 times 50,000, or 1.525 billion, of
  // which the whole billion is shown and granted.
  Record().leaveProfitValue = {500, 30};
  // The record was written directly, so the change has to be announced by hand for the label to
  // follow.
  TheGame().player.idleProfit.changed.Emit();
  EXPECT_EQ(driver->TextOf("product_8/description"), "1.0B");
  EXPECT_FALSE(driver->CanTap("product_10/buy"));

  driver->Tap("product_8/buy");
  EXPECT_EQ(driver->TextOf("reward_amount"), "1.0B");
  // The reward is never collected, yet the gold is there after the restart and the price of 10
  // chocolates has been paid.
  driver->Restart();
  EXPECT_EQ(Record().goldList, (GoldAmount{0, 0, 0, 1}));
  EXPECT_EQ(Record().chocoCount, 15);
}

TEST_F(MarketTest, OnlyAConfirmedPurchaseThatGoesThroughIsGranted) {
  TapInTurn({"choco", "product_2/buy"});
  EXPECT_THAT(driver->TextOf("purchase_question/explanation"), testing::HasSubstr("No money is charged"));
  TapInTurn({"cancel"});
  // Neither the cancelled purchase nor the failed one may change the chocolate, so one check after
  // both is enough.
  Store().fails = true;
  TapInTurn({"product_2/buy", "confirm"});
  EXPECT_EQ(Record().chocoCount, 25);

  Store().fails = false;
  TapInTurn({"product_2/buy", "confirm", "product_reward_popup/collect"});
  EXPECT_EQ(Record().chocoCount, 25 + CountOf(2));
}

TEST_F(MarketTest, APurchaseAnsweredAfterItsSceneHasGoneIsStillGranted) {
  Store().latency = 2s;
  TapInTurn({"menu_shop", "tab_chocolate", "product_1/buy", "confirm"});
  // The scene is left well within the two seconds that the store takes, so the answer finds the
  // market gone.
  TheGame().world.stage.Find("market")->Get<InappUIController>()->GoMainScene();
  driver->Wait(3s);
  EXPECT_FALSE(driver->Sees("market"));
  EXPECT_EQ(Record().chocoCount, 25 + CountOf(1));
}

TEST_F(MarketTest, ADailyOfferIsSpentBeforeItsVideoButFuelHasNoLimit) {
  TapInTurn({"menu_shop", "tab_gold", "product_14/buy"});
  // The skipped video pays no gold but still uses up the day's offer, as the next tap shows.
  SkipVideo(*driver);
  TapInTurn({"product_14/buy"});
  EXPECT_TRUE(SeesNotice(NoticeId::AdOfferUsed));
  EXPECT_TRUE(Gold::IsZero(Record().goldList));

  // The fuel offer appears twice in a row to show that it can be repeated on the same day.
  for (const auto& [tab, offer] : {std::pair{"tab_chocolate", "product_7/buy"},
                                   {"tab_boosts", "product_21/buy"},
                                   {"tab_boosts", "product_21/buy"}}) {
    TapInTurn({tab, offer});
    WatchVideo(*driver);
    TapInTurn({"product_reward_popup/collect"});
  }
  EXPECT_EQ(Record().chocoCount, 25 + CountOf(7));
  EXPECT_EQ(Record().fuel, 2 * CountOf(21));
}

TEST_F(MarketTest, TheBigPackagePaysOnceEvenWhenOrderedTwice) {
  Store().latency = 2s;
  // The second confirm follows the first by 0.8 seconds, inside the two-second delay, so both
  // orders are open together.
  TapInTurn({"choco", "tab_packages", "package_22/buy", "confirm", "package_22/buy", "confirm"});
  driver->Wait(3s);
  TapInTurn({"product_reward_popup/collect"});
  EXPECT_EQ(Record().chocoCount, 25 + CountOf(22));
  EXPECT_EQ(Saved("prod"), "true");
}

TEST_F(MarketTest, TheSmallPackageSwitchesVideosOffAndTakesBothOffSale) {
  TapInTurn({"menu_shop", "tab_boosts"});
  driver->ScrollTo("package_1/buy");
  TapInTurn({"package_1/buy", "confirm"});
  EXPECT_EQ(Saved("prod2"), "true");
  EXPECT_EQ(Record().chocoCount, 25);
  EXPECT_FALSE(driver->CanTap("shop_popup/package_22/buy"));

  TapInTurn({"shop_popup/tab_fuel"});
  EXPECT_TRUE(SeesNotice(NoticeId::NotAvailable));
  EXPECT_TRUE(driver->Sees("shop_popup/package_1"));
  // No video is watched and no popup collected: with videos switched off, the offer pays at the
  // tap.
  TapInTurn({"shop_popup/tab_chocolate", "product_7/buy"});
  EXPECT_EQ(Record().chocoCount, 25 + CountOf(7));
}

}  // namespace
}  // namespace quillmart
