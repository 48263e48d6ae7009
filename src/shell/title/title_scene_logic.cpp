/*
 * Takes the player from loading to the store. Loaded tables swap the loading image for the tap
 * screen and, without stored consent, open the approval popup; a tap then signs in and leads to
 * the store scene or to cartoonWanted, depending on storyFlag. Naming the store leads to the same
 * scene. The dream pictures play alongside, and no step waits for them.
 */
#include "shell/title/title_scene_logic.h"

#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "player/debug_player_manager.h"
#include "shell/scene_names.h"
#include "shell/ui/effects.h"

namespace quillmart {

// Members are initialised in the order of their declaration, so `device` must stay declared before
// `approvalPopup`, which is built from it.
TitleSceneLogic::TitleSceneLogic(Node& node, Ui& ui, DTManager& tables, DebugPlayerManager& player,
                                 Device ownDevice)
    : Component(node),
      view(BuildView(node, ui)),
      storeNamePopup(node.AddChild("store_name_popup").Add<StoreNamePopup>(ui, player)),
      ui(ui),
      player(player),
      device(std::move(ownDevice)),
      approvalPopup(
          node.AddChild("consent_popup").Add<ApprovalPopup>(ui, device.preferences, device.openTermsPage)) {
  ui.music.PlayBgmSound(BgmType::TitleBgm);
  // Written only when nothing is stored, so an earlier value survives.
  if (device.preferences.GetString("systemLanguage").empty()) {
    device.preferences.SetString("systemLanguage", device.isKorean ? "Korean" : "English");
  }
  view.tapScreenImage.tapped.Connect(*this, [this] { NewGame(); });
  storeNamePopup.named.Connect(*this, [this] { StartMainScene(); });
  tables.progressChanged.Connect(*this, [this](float value) { view.loadingBar.SetValue(value); });
  tables.failed.Connect(*this, [this](const TableError& error) { ShowLoadFailure(error); });
  tables.loaded.Connect(*this, [this] { ShowTapScreen(); });
  // Tables that finished before the connection above would otherwise leave the loading image up.
  if (tables.isLoaded()) ShowTapScreen();
  StartRoutine(PlayCartoon());
}

void TitleSceneLogic::ShowTapScreen() {
  view.lodingImage.SetActive(false);
  view.tapScreenImage.node.SetActive(true);
  // The popup waits for the loading because its words come from the tables.
  if (!approvalPopup.IsApproved()) approvalPopup.CustomShow();
}

// Checked here too because NewGame is public and can be called before the tap screen appears.
void TitleSceneLogic::NewGame() {
  if (ui.dt.tables.isLoaded()) ShowCartoon();
}

void TitleSceneLogic::ShowCartoon() {
  device.signIn(Guard([this] { player.data.storyFlag ? StartMainScene() : cartoonWanted.Emit(); }));
}

void TitleSceneLogic::StartMainScene() {
  // `exchange` returns the old value: the first call gets false and loads the scene, later ones
  // get true and do nothing.
  if (!std::exchange(callMainScene, true)) node.world.LoadSceneAsync(scenes::kStore);
}

// Shows the pictures one at a time, in list order, and ends after the last without repeating.
Routine TitleSceneLogic::PlayCartoon() {
  for (Node* cut : view.cutList) {
    co_await Wait(1s);
    co_await FadeInSteps(cut, 1);
    co_await Wait(2s);
    co_await FadeInSteps(cut, 0);
    co_await Wait(1s);
  }
}

}  // namespace quillmart
