/*
 * Moves the store scene between its eight screens and keeps menus, top bar and back button in step
 * with the one in view. The street, shop and workshop are reached through the swipe controller,
 * whose viewMoved signal leads to Arrive. The five side screens go through MoveTo, which places
 * the world root itself and then calls Arrive. The swipe controller's state is left alone
 * meanwhile, and that is how TouchBack knows where to return.
 */
#include "shell/main_scene/main_scene_logic.h"

#include "engine/scene/world.h"
#include "player/debug_player_manager.h"
#include "shell/day/world_timer.h"
#include "shell/scene_names.h"
#include "shell/top_bar/top_state_bar.h"
#include "shell/ui/message_popup.h"
#include "shell/ui/notices.h"

namespace quillmart {

using State = ScreenSwipeController::State;

MainSceneLogic::MainSceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, const Parts& parts)
    : Component(node),
      ui(ui),
      player(player),
      parts(parts),
      backButton(AddIconButton(ui, node, "back", "icons/back", {0, 0})),
      gameModeSelectPopup(parts.layout.popups.AddChild("game_mode_popup").Add<GameModeSelectPopup>(ui)) {
  backButton.node.SetActive(false);
  parts.swipe.viewMoved.Connect(*this, [this](State state) {
    // Indexed by State, so the order must follow Left, Middle, Right: State::Right is 2 and gives
    // Workshop.
    constexpr std::array kScreens{Screen::Street, Screen::Shop, Screen::Workshop};
    Arrive(kScreens[size_t(state)]);
  });
  ConnectMenus();
}

void MainSceneLogic::ConnectMenus() {
  const MainMenus::View& menu = parts.menus.view;
  const auto bind = [this](Button& button, void (MainSceneLogic::*operation)()) {
    button.tapped.Connect(*this, [this, operation] { (this->*operation)(); });
  };
  // The handler holds the signal by reference, so the signal must live as long as the button can
  // be tapped; those passed below are members of this object.
  const auto forward = [this](Button& button, const Signal<>& signal) {
    button.tapped.Connect(*this, [&signal] { signal.Emit(); });
  };
  bind(backButton, &MainSceneLogic::TouchBack);
  bind(menu.achievements, &MainSceneLogic::ShowAchievementPopup);
  bind(menu.myRoom, &MainSceneLogic::MyroomScene);
  bind(menu.costumeBoxes, &MainSceneLogic::CostumeProductScene);
  bind(menu.collection, &MainSceneLogic::TouchCollectionScene);
  bind(menu.toyTown, &MainSceneLogic::TreeOutScene);
  bind(menu.toyDraw, &MainSceneLogic::GachaScene);
  forward(menu.mail, mailWanted);
  forward(menu.worldMap, worldMapWanted);
  forward(menu.shop, shopWanted);
  forward(menu.stageGame, stageSelectWanted);
}

void MainSceneLogic::Start() {
  ui.music.PlayBgmSound(BgmType::ShopGame_CommonBgm);
  parts.menus.view.buildingUpgradeText.text = ui.dt.FindBuildingUpgradePriceString(1, 1);
  parts.menus.MainTopMenu(true);
  player.progress.RecodeSaveStory();
  player.playTime.CreateTimeData();
  parts.worldTimer.DayNotice([this] { parts.progress.ShowTutorialDialLogueId(1, 0); });
}

void MainSceneLogic::StoreScene() {
  ui.effects.PlaySound(EffectType::ChangePage);
  parts.swipe.SetMid();
}

void MainSceneLogic::MainScene() {
  ui.effects.PlaySound(EffectType::ChangePage);
  parts.swipe.ChangeScreen(int(State::Left));
}

void MainSceneLogic::TouchBack() {
  ui.effects.PlaySound(EffectType::ChangePage);
  // The state still names the screen that was left for the side screen, so changing to it brings
  // the root back and, through viewMoved, runs Arrive.
  parts.swipe.ChangeScreen(int(parts.swipe.GetState()));
}

void MainSceneLogic::TreeOutScene() { MoveTo(Screen::ToyTown, treeoutToyStorage); }
void MainSceneLogic::MyroomScene() { MoveTo(Screen::MyRoom, myroomPosition); }
void MainSceneLogic::CostumeProductScene() { MoveTo(Screen::CostumeBoxes, costumeProductPosition); }
void MainSceneLogic::IapPurchaseScene() { MoveTo(Screen::Market, inappPurchasePosition); }
void MainSceneLogic::TouchCollectionScene() { MoveTo(Screen::Collection, collectPosition); }

void MainSceneLogic::MoveTo(Screen side, Vec2 position) {
  if (side != Screen::Collection) ui.effects.PlaySound(EffectType::ChangePage);
  parts.layout.guideObject.position = position;
  // The arrows lead only between the street, shop and workshop, so they slide out here; Arrive
  // brings them back on the way out.
  parts.swipe.RemoveScreenMoveButton();
  Arrive(side);
}

void MainSceneLogic::Arrive(Screen arrived) {
  // Relies on the order of Screen: those after Workshop are side screens. The old value has to be
  // read before it is overwritten below.
  const bool wasSide = screen > Screen::Workshop, isSide = arrived > Screen::Workshop;
  const bool hasTopBar = arrived != Screen::MyRoom && arrived != Screen::Collection;
  screen = arrived;
  hasTopBar ? parts.topBar.ShowTopBar() : parts.topBar.HideTopBar();
  screen == Screen::CostumeBoxes ? parts.topBar.HIdeSettingButton() : parts.topBar.ShowSettingButton();
  parts.menus.streetMenus.SetActive(screen == Screen::Street);
  parts.menus.outerMenus.SetActive(screen == Screen::Street || screen == Screen::Workshop);
  // The right arrow's late move can pull the view back out of a side screen.
  if (wasSide && !isSide) parts.swipe.SetScreenMoveButton();
  backButton.node.SetActive(isSide);
  // Lower where there is a top bar: 350 down in the costume boxes, 110 in my room.
  backButton.node.position = FromTopLeft({110, hasTopBar ? 350 : 110});
  // Last, so that listeners find CurrentScreen, menus and bars already changed. Arriving at the
  // same screen again emits too.
  screenShown.Emit(screen);
}

void MainSceneLogic::ShowAchievementPopup() {
  achievementsWanted.Emit();
  // Asked for before step 12 is reported done, because the dialogue shows only while the tutorial
  // is still at step 12.
  parts.progress.ShowTutorialDialLogueId(20, 12);
  parts.progress.TutorialIndex(12);
}

void MainSceneLogic::DelayShowInfor() { gameModeSelectPopup.CustomShow(ui.dt.GetMtext(TextId{6002}), {}); }

void MainSceneLogic::ResearchToyScene() { ui.notices.ShowNoticePopup(NoticeId::NotAvailable); }

void MainSceneLogic::StartGameScene() {
  infinityModeWanted.Emit();
  node.world.LoadScene(scenes::kStageGame);
}

void MainSceneLogic::StartStageModeGameScene() {
  infinityModeWanted.Emit();
  node.world.LoadScene(scenes::kStore);
}

void MainSceneLogic::GachaScene() { node.world.LoadScene(scenes::kToyDraw); }
void MainSceneLogic::TitleScene() { node.world.LoadScene(scenes::kTitle); }
void MainSceneLogic::ReloadScene() { node.world.LoadSceneAsync(node.world.SceneName()); }

}  // namespace quillmart
