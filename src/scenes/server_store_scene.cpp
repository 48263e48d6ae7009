/*
 * Plays the store's music and puts up the server store screen, going back to the hub when that
 * screen asks to leave.
 */
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "server/store/server_store_screen.h"
#include "shell/scene_names.h"

namespace quillmart {

void BuildServerStoreScene(Node& scene, Game& game) {
  game.music.PlayBgmSound(BgmType::ShopGame_CommonBgm);
  scene.Add<ServerStoreScreen>(game.ui, game.server).backWanted.Connect(scene, [&game] {
    game.world.LoadScene(scenes::kHub);
  });
}

}  // namespace quillmart
