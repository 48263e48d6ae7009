/*
 * Adds what the player earns or buys in the store scene: quests, achievements and mail, settings
 * and coupons, the shop and market, and the moon with its offer. Most parts follow one pattern: a
 * popup is made in the popup layer, and a signal from the menus, the top bar or the main scene
 * opens it. Many of them share the same reward icons. The steps rely on objects made earlier,
 * among them revenueBuff, so AddResearch must have run.
 */
#include "research/buffs/buff_timer.h"
#include "scenes/store/store_scene.h"
#include "shell/mail/post_popup.h"
#include "shell/main_scene/main_scene_logic.h"
#include "shell/rewards/achievement_popup.h"
#include "shell/rewards/quest_reward_popup.h"
#include "shell/rewards/quest_ui.h"
#include "shell/settings/coupone_popup.h"
#include "shell/settings/setting_popup.h"
#include "shell/shop/inapp_ui_controller.h"
#include "shell/shop/product_reward_popup.h"
#include "shell/shop/shop_counter.h"
#include "shell/shop/shop_popup.h"
#include "shell/top_bar/moon_timer.h"
#include "shell/top_bar/top_state_bar.h"
#include "store/moon/ad_gold_reward_popup.h"
#include "store/moon/moon_controller.h"
#include "store/revenue/current_revenue_display.h"

namespace quillmart {
namespace {

/// Marks a menu button for as long as something waits behind it.
template <class... Args>
void AddAlert(Button& button, Signal<Args...>& changed, std::function<bool()> isWaiting) {
  Node& mark = AddImage(button.node, "alert", "icons/alert", {72, 72}, {68, 68}).node;
  // Set once by hand, since the signal tells only of later changes and mail may be waiting from
  // the start. The handler keeps its own copy of the test.
  mark.SetActive(isWaiting());
  changed.Connect(mark, [&mark, isWaiting](Args...) { mark.SetActive(isWaiting()); });
}

}  // namespace

void StoreScene::AddRewards() {
  AddQuestsAndMail();
  AddSettings();
  AddShop();
  AddMoon();

  auto& revenue = layout.shopFront.AddChild("idle_revenue", FromTopLeft({870, 1252}), {380, 76})
                      .Add<CurrentRevenueDisplay>(ui, player.idleProfit);
  // Added late, it would otherwise lie over whatever is already at the shop front.
  revenue.node.SendToBack();
  revenueBuff->switched.Connect(revenue, [&revenue] { revenue.Init(); });
}

void StoreScene::AddQuestsAndMail() {
  auto& questReward = layout.popups.AddChild("quest_reward_popup").Add<QuestRewardPopup>(ui, *rewardIcons);
  auto& quest =
      menus->streetMenus.AddChild("quest", FromTopLeft({130, 2158})).Add<QuestUI>(ui, player, questReward);
  // Quest steps are counted from two sources, the progress link and the player, and both feed the
  // same counter.
  for (Signal<QuestCountId>* event : {&progress.questEvent, &player.questEvent}) {
    event->Connect(quest, [&quest](QuestCountId id) { quest.QuestCounting(id); });
  }

  auto& achievements =
      layout.popups.AddChild("achievement_popup").Add<AchievementPopup>(ui, player, *rewardIcons, progress);
  mainScene->achievementsWanted.Connect(achievements, [&achievements] { achievements.CustomShow(); });
  // The popup is asked whether a reward is ready, but the mark is refreshed when the player's
  // achievements change, so it is right even while the popup is closed.
  AddAlert(menus->view.achievements, player.achievements.changed,
           [&achievements] { return achievements.HasReadyReward(); });

  auto& post = layout.popups.AddChild("mail_popup").Add<PostPopup>(ui, player, *rewardIcons);
  mainScene->mailWanted.Connect(post, [&post] { post.CustomShow(); });
  AddAlert(menus->view.mail, player.mail.changed, [this] { return !player.data.postList.empty(); });
}

void StoreScene::AddSettings() {
  auto& settings = layout.popups.AddChild("settings_popup").Add<SettingPopup>(ui, player, game.platform);
  auto& coupon = layout.popups.AddChild("coupon_popup").Add<CouponePopup>(ui, game.webApp);
  topBar->settingsWanted.Connect(settings, [&settings] { settings.CustomShow(); });
  settings.couponWanted.Connect(coupon, [&settings, &coupon] {
    // Settings close before the coupon popup opens, so the two are not on show together.
    settings.Hide();
    coupon.CustomShow();
  });
}

void StoreScene::AddShop() {
  auto& reward = layout.popups.AddChild("product_reward_popup").Add<ProductRewardPopup>(ui, *rewardIcons);
  auto& counter = node.Add<ShopCounter>(ui, player, game.platform.ads, game.platform.appStore, reward);

  auto& shop = layout.popups.AddChild("shop_popup").Add<ShopPopup>(counter);
  topBar->shopTabWanted.Connect(shop, [&shop, &reward](int tab) {
    shop.TargetShow(tab);
    // The shop can be opened while a reward is still showing, and the reward must not end up
    // hidden behind it.
    if (reward.IsShown()) reward.node.BringToFront();
  });
  // After a package is bought, the shop is called up again at the package tab. This goes through
  // the top bar, as a tap on a currency icon would, after a pause of 0.3s.
  counter.packageBought.Connect(
      *this, [this] { After(0.3s, [this] { topBar->TouchCurrencyIcon(ShopPopup::kPackageTab); }); });

  auto& market = layout.market.AddChild("market", {0, 0}, kCanvasSize).Add<InappUIController>(counter);
  // Hidden by hand at first, because the handler below acts only when a screen change is reported.
  market.node.SetActive(false);
  mainScene->screenShown.Connect(
      market, [&market](Screen screen) { market.node.SetActive(screen == Screen::Market); });
  mainScene->shopWanted.Connect(market, [this] { mainScene->IapPurchaseScene(); });
  market.costumeBoxesWanted.Connect(*this, [this] { mainScene->CostumeProductScene(); });
  market.myRoomWanted.Connect(*this, [this] { mainScene->MyroomScene(); });
  market.toyDrawWanted.Connect(*this, [this] { mainScene->GachaScene(); });
}

void StoreScene::AddMoon() {
  auto& offer =
      layout.popups.AddChild("moon_popup").Add<ADGoldRewardPopup>(ui, player.idleProfit, game.platform.ads);
  // Each request makes a new moon, while the offer popup is made once and shared, so it has to be
  // told which moon it is for. Once a moon is taken, the timer is asked to reserve the next, which
  // keeps the cycle going.
  moonTimer->moonWanted.Connect(offer, [this, &offer](bool forTutorial) {
    auto& moon = menus->view.genPosition.AddChild("moon", {0, 0}, MoonController::kSize)
                     .Add<MoonController>(ui, player, *rewardIcons, progress);
    if (forTutorial) moon.OnTutorialObj();
    moon.offerWanted.Connect(offer, [&offer, &moon] { offer.CustomShow(moon); });
    moon.taken.Connect(*moonTimer, [this] { moonTimer->MoonReservation(); });
  });
}

}  // namespace quillmart
