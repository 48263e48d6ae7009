/*
 * Builds the frame of the main scene: the top bar, the popups around the business day, the floor
 * scroller and the navigation. The pieces are made in order of need, because each constructor
 * takes references to earlier ones. The top bar therefore comes first, and the main scene logic
 * follows the menus, swipe and world timer it is handed. The member pointers set here are what the
 * later steps build on.
 */
#include "scenes/store/store_scene.h"
#include "shell/day/daily_closing_popup.h"
#include "shell/day/offline_reward_popup.h"
#include "shell/day/world_timer.h"
#include "shell/main_scene/main_scene_logic.h"
#include "shell/main_scene/scroll_contor.h"
#include "shell/top_bar/level_up_popup.h"
#include "shell/top_bar/moon_timer.h"
#include "shell/top_bar/reward_icons.h"
#include "shell/top_bar/top_state_bar.h"

namespace quillmart {

void StoreScene::AddShell() {
  topBar = &layout.topBar.AddChild("top_bar").Add<TopStateBar>(ui, player);
  moonTimer = &node.Add<MoonTimer>(player, progress);
  rewardIcons = &layout.flyingIcons.Add<RewardIcons>(*topBar);
  layout.popups.AddChild("level_up_popup").Add<LevelUpPopup>(ui, player);

  closingPopup = &layout.popups.AddChild("closing_popup").Add<DailyClosingPopup>(ui, player);
  // Closing this popup is passed on as a press of the closing video's ad button, with no separate
  // button involved.
  closingPopup->hidden.Connect(*this, [this] { game.platform.closingVideo.OnBtnViewAdClicked(); });
  worldTimer =
      &layout.hints.AddChild("world_timer").Add<WorldTimer>(ui, player, topBar->view.clock, *closingPopup);
  layout.popups.AddChild("offline_reward_popup")
      .Add<OfflineRewardPopup>(ui, player, game.platform.ads, *rewardIcons);

  floorScroll = &layout.shopFloors.AddChild("floor_scroll", {0, 0}, kCanvasSize).Add<ScrollContor>(ui);
  menus = &layout.menus.AddChild("main_menus").Add<MainMenus>(ui, topBar->view.topMenuList);
  swipe =
      &layout.menus.AddChild("arrows").Add<ScreenSwipeController>(ui, layout.guideObject, *menus, progress);
  mainScene =
      &layout.menus.AddChild("navigation")
           .Add<MainSceneLogic>(
               ui, player, MainSceneLogic::Parts{layout, progress, *menus, *swipe, *topBar, *worldTimer});
  // The handler reads the menus pointer when the signal fires, not when it is connected.
  progress.menusWanted.Connect(*menus, [this] { menus->OffTutorialScreenSetting(); });
}

}  // namespace quillmart
