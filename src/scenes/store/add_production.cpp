#include "scenes/store/store_scene.h"
#include "store/world/building_manager.h"

namespace quillmart {

void StoreScene::AddProduction() {
  Node& street = layout.street.AddChild("street", {0, 0}, kCanvasSize);
  street.SendToBack();
  buildingManager = &street.Add<BuildingManager>(ui, player);
}

}  // namespace quillmart
