#pragma once

#include "store/slots/store_sell_slot.h"

namespace quillmart {

/// A floor's tab on the rail: locked, or open with the mood of its customer.
class OrderFloorButton : public Button {
 public:
  OrderFloorButton(Node& node, Ui& ui, const StoreSellSlot& slot);

  void ReDisplay(bool selectFlag);

 private:
  const StoreSellSlot& storeSellSlot;
  Box& face;
  Text& floorText;
  Image& stateImage;
};

/// A floor's row in the order panel: its customer, and what the first wish pays.
class OrderFloorSlot : public Button {
 public:
  OrderFloorSlot(Node& node, Ui& ui, const StoreSellSlot& slot);

  void UpdateSlot(bool selected);

 private:
  Ui& ui;
  const StoreSellSlot& storeSellSlot;
  Box& background;
  Node& lockSlotObj;
  Node& openSlotObj;
  Image& customerThumbnailImage;
  RewardTexts reward;
};

}  // namespace quillmart
