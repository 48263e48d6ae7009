/*
 * Connects the ways out of the main scene: the endless game, the stage game and the hub. The
 * handlers use the scene logic made by AddShell, so that step must have run.
 */
#include "scenes/store/store_scene.h"
#include "server/server_link.h"
#include "shell/main_scene/main_scene_logic.h"
#include "shell/scene_names.h"
#include "stagegame/stage_select_popup.h"

namespace quillmart {

void StoreScene::AddSideRoads() {
  using GameMode = PlayerHandler::GameMode;
  mainScene->infinityModeWanted.Connect(*this, [this] { game.server.handler.gameMode = GameMode::Infinity; });

  auto& stagePopup = layout.popups.AddChild("stage_popup").Add<StageSelectPopup>(ui);
  mainScene->stageSelectWanted.Connect(stagePopup, [&stagePopup] { stagePopup.Show(); });
  stagePopup.endless.tapped.Connect(*this, [this] { mainScene->StartGameScene(); });
  stagePopup.shortStage.tapped.Connect(*this, [this] {
    // The mode is set before the scene is loaded, so it is already in place when the stage game
    // starts.
    game.server.handler.gameMode = GameMode::Stage;
    game.world.LoadScene(scenes::kStageGame);
  });
  stagePopup.moreGames.tapped.Connect(*this, [this] { game.world.LoadScene(scenes::kHub); });
}

}  // namespace quillmart
