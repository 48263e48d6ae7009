#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

class ShopCounter;
class ShopShelves;

/// The market screen: every product by category, and signposts to the places that sell something themselves.
class InappUIController : public Component {
 public:
  enum Category { Costume, Gacha, Choco, Buff, Gold };

  InappUIController(Node& node, ShopCounter& counter);

  void TouchCategory(int index);
  /// Leaves by loading the store scene afresh.
  void GoMainScene();

  Signal<> costumeBoxesWanted;
  Signal<> myRoomWanted;
  Signal<> toyDrawWanted;

 private:
  ShopShelves& shelves;
};

}  // namespace quillmart
