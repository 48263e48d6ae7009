#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// One floor of the building, seen from the street: its front when it is open, a scaffold until then.
class UIBuildingFloor : public Component {
 public:
  static constexpr Vec2 kSize{860, 300};

  /// Starts open, with the first country's front.
  UIBuildingFloor(Node& node, Ui& ui, int slotCode);

  void OpenSlot();
  /// The floor that is next to open shows its decoration points, the others a lock.
  void CloseSlot(bool isNext);
  void LoadImage(int buildingCode);
  /// `decoPoints` are the player's, to be shown against the floor's.
  void SetPriceText(const DT::StoreSellSlotPrice& price, int decoPoints);

  const int slotCode;
  Image& buildingImage;
  Button& lockButton;

 private:
  Ui& ui;
  Image& lockIcon;
  Text& decoPointText;
  Text& priceText;
  Node& readyMark;
  bool isNext = false;
};

/// The five floors, ground floor first, stacked on the street's pavement.
std::vector<UIBuildingFloor*> AddBuildingFloors(Ui& ui, Node& street);

}  // namespace quillmart
