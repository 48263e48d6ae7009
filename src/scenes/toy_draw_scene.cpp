/*
 * Builds the toy draw scene on the server's player handler, and loads the hub when its logic asks
 * to leave.
 */
#include "mascot/toy_draw/gacha_logic.h"
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "server/server_link.h"
#include "shell/scene_names.h"

namespace quillmart {

void BuildToyDrawScene(Node& scene, Game& game) {
  scene.Add<GachaLogic>(game.ui, game.server.handler).mainSceneWanted.Connect(scene, [&game] {
    game.world.LoadScene(scenes::kHub);
  });
}

}  // namespace quillmart
