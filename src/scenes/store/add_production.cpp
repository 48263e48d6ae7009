#include "scenes/store/store_scene.h"
#include "store/slots/store_sell_slot_manager.h"
#include "store/world/building_manager.h"

namespace quillmart {

void StoreScene::AddProduction() {
  Node& street = layout.street.AddChild("street", {0, 0}, kCanvasSize);
  street.SendToBack();
  buildingManager = &street.Add<BuildingManager>(ui, player);
  sellSlots->slotOpened.Connect(*this, [this](int slotCode) { buildingManager->OpenSlot(slotCode); });
  buildingManager->floorPurchased.Connect(*this, [this](int slotCode) { sellSlots->OpenSlot(slotCode); });
  buildingManager->countryShown.Connect(*this, [this] { sellSlots->MoveCountry(); });
}

}  // namespace quillmart
