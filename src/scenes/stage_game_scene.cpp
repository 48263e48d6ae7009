#include "data/streaming_assets_image_loder.h"
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "server/server_link.h"
#include "shell/scene_names.h"
#include "stagegame/shop_game_logic.h"

namespace quillmart {

void BuildStageGameScene(Node& scene, Game& game) {
  auto& spriteLoader = scene.Add<StreamingAssetsImageLoder>(game.options.assets, game.tables);
  // Without its bundle the stage still plays: the failure is logged, and customers keep their own picture.
  spriteLoader.GetLife()->Run([&spriteLoader] { spriteLoader.OpenBundle(); });
  scene.Add<ShopGameLogic>(game.ui, game.player, game.server.handler, spriteLoader)
      .mainWanted.Connect(scene, [&game] { game.world.LoadScene(scenes::kHub); });
}

}  // namespace quillmart
