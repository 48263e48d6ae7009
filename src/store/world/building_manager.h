#pragma once

#include "player/debug_player_manager.h"
#include "store/world/ui_building_floor.h"

namespace quillmart {

/// The street of the country where the player stays, and the store's building on it.
class BuildingManager : public Component {
 public:
  BuildingManager(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Opens the floor if it is the next one and the decoration points reach its mark; otherwise a notice
  /// says what is missing.
  bool PurchaseSlot(int slotCode);
  /// Shows a floor that the record has just counted as open.
  void OpenSlot(int slotCode);
  /// Draws the country that the player has just moved to.
  void DisplayBuilding();

  Signal<int> floorPurchased;  ///< With the slot code, after a purchase in the street.

 private:
  bool IsNext(int slotCode) const;
  void DrawFloors();

  Ui& ui;
  DebugPlayerManager& player;
  Image& backdrop;
  std::vector<UIBuildingFloor*> buildingFloorList;
  Image& roof;
};

}  // namespace quillmart
