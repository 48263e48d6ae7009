#pragma once

#include "player/record/packet.h"
#include "store/world/ui_building_floor.h"

namespace quillmart {

/// The five fronts of a building of the server's account.
class UIBuildingDisplay : public Component {
 public:
  /// Without a building the floors keep the first country's fronts.
  UIBuildingDisplay(Node& node, Ui& ui, const Packet::Building* packetBuilding) : Component(node) {
    for (UIBuildingFloor* floor : AddBuildingFloors(ui, node)) {
      if (!packetBuilding) continue;
      if (const DT::Building* row = ui.dt.FindDTBuilding(packetBuilding->groupID, floor->slotCode))
        floor->LoadImage(row->Group);
    }
  }
};

}  // namespace quillmart
