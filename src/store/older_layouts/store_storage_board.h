#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// A floor's board with one wished toy, and how many of it the player owns against how many are wanted.
class StoreStorageBoard : public Component {
 public:
  static constexpr Vec2 kSize{360, 400};

  StoreStorageBoard(Node& node, Ui& ui, const ToyCollection& collection);

  void InitBoard(const StoreCustomerWishList& wishList);
  void SetFloorNum(int num);
  void OffBoard();

 private:
  Ui& ui;
  const ToyCollection& collection;
  Text& floorNumText;
  Image& smallSlotImage;
  Node& amountObj;
  Text& amountText;
  Text& wishAmountText;
};

}  // namespace quillmart
