#include "scenes/game.h"
#include "shell/scene_names.h"
#include "shell/stand_ins/stand_in_screens.h"

namespace quillmart {

void Game::ConnectPlatform() {
  world.overlay.AddChild("stand_ins").Add<StandInScreens>(ui, platform.standIns);

  // The title asks for the player's consent, so it shows no ads.
  ui.popupOpened.Connect(player, [this] {
    if (world.SceneName() != scenes::kTitle) platform.banner.ShowBanner();
  });
  ui.popupClosed.Connect(player, [this] { platform.banner.HideBanner(); });

  platform.gameService.downloadStarted.Connect(player, [this] { world.LoadScene(scenes::kTitle); });
}

}  // namespace quillmart
