#pragma once

#include "store/order_box/toy_box.h"

namespace quillmart {

/// Tells a carried toy when it is over an order box. It goes on the box's own node.
class MoveToyCollector : public Component {
 public:
  /// While a trigger with this tag lies over the box, toys pass unnoticed.
  static constexpr const char* kOffTag = "SellSlotTriggerOff";

  MoveToyCollector(Node& node, ShopGame::ToyBox& toyBox);

 private:
  bool toyTrigger = true;
};

}  // namespace quillmart
