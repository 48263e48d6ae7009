/*
 * Builds the main scene by running the steps in a fixed order, since later ones use pointers that
 * earlier ones set.
 */
#include "scenes/store/store_scene.h"

#include "scenes/scene_builders.h"

namespace quillmart {

StoreScene::StoreScene(Node& node, Game& game)
    : Component(node), game(game), ui(game.ui), player(game.player), layout(node) {
  AddShell();
  AddResearch();
  AddStoreFloor();
  AddProduction();
  AddWorld();
  AddRewards();
  AddMascot();
  AddSideRoads();
  // Stays last: it looks up nodes by name and throws if one is missing.
  AddTutorial();
}

void BuildStoreScene(Node& scene, Game& game) { scene.Add<StoreScene>(game); }

}  // namespace quillmart
