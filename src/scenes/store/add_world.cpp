/*
 * Adds the street with its buildings and the world map. Sell slots and buildings keep each other
 * informed: a slot opened on one side is opened on the other. A move on the map refreshes the
 * arrivals, the building and the slots, and a country reward puts its toy on the board.
 */
#include "research/board/research_toy_position_manager.h"
#include "scenes/store/store_scene.h"
#include "shell/main_scene/main_scene_logic.h"
#include "store/slots/store_sell_slot_manager.h"
#include "store/world/building_manager.h"
#include "store/world/world_map_popup.h"

namespace quillmart {

void StoreScene::AddWorld() {
  Node& street = layout.street.AddChild("street", {0, 0}, kCanvasSize);
  street.SendToBack();
  auto& building = street.Add<BuildingManager>(ui, player);
  sellSlots->slotOpened.Connect(building, [&building](int slotCode) { building.OpenSlot(slotCode); });
  // The slot code passes through unchanged in both directions, so both sides must number slots
  // alike.
  building.floorPurchased.Connect(*this, [this](int slotCode) { sellSlots->OpenSlot(slotCode); });

  auto& reward = layout.popups.AddChild("country_reward_popup").Add<WorldMapRewardPopup>(ui, player);
  auto& worldMap = layout.popups.AddChild("world_map_popup").Add<WorldMapPopup>(ui, player, reward);
  mainScene->worldMapWanted.Connect(worldMap, [&worldMap] { worldMap.CustomShow(); });
  worldMap.moved.Connect(*this, [this, &building] {
    storeController->Init();
    building.DisplayBuilding();
    sellSlots->MoveCountry();
  });
  reward.toyAwarded.Connect(*this, [this](int toyId) { board->CreateToytownBuildingRewardToy(toyId); });
}

}  // namespace quillmart
