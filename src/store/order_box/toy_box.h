#pragma once

#include <array>

#include "player/record/wish.h"
#include "shell/ui/widgets.h"

namespace quillmart {

class StoreResearchToy;
class StoreUICustomer;

namespace ShopGame {

/// The carton for one customer's order. It takes toys in, closes, and jumps to its customer. It fills its
/// node, which should be square. Without wishes it is only a carton that can close.
class ToyBox : public Component {
 public:
  using Toys = std::vector<Handle<StoreResearchToy>>;

  explicit ToyBox(Node& node);

  /// From a moment after it appears until `BoxingEnd`.
  bool IsAvail() const { return spriteSwitch; }
  /// Closes frame by frame, for as long as it is available.
  void StartBoxing() { StartRoutine(Boxing()); }
  void BoxingEnd() { spriteSwitch = false; }
  /// For an order that was packed out of sight.
  void ShowClosed();
  void Shake();

  void SetFloor(const Packet::Floor& value) { floor = value; }
  const Packet::Floor& GetFloor() const { return floor; }
  void SetCustomer(StoreUICustomer& customer);
  void SetWishList(WishList wishes);
  const WishList& GetWishList() const { return wishList; }

  /// Takes a toy in, wished for or not, and delivers once nothing is missing.
  void KeepToy(StoreResearchToy& toy);
  bool GetDeliveryState() const { return isDelivery; }
  /// Hands the kept toys back to the board.
  void RetunKeepToy();
  /// Flies from where it is along a cubic curve to `p3`, which serves its customer.
  void Move(Vec2 p1, Vec2 p2, Vec2 p3);
  static Vec2 GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

  /// The board should remove these for good.
  Signal<const Toys&> toysDelivered;

 private:
  Routine Boxing();
  Routine Shaking();
  Routine TakeIn(Handle<StoreResearchToy> toy);
  Routine Fly(std::array<Vec2, 4> curve);
  int MissingCount() const;
  void ShowMissingCount();
  void DeliveryBox();
  void SetTargetPosition();
  void ServeCustomer();

  Node& carton;  ///< What shakes, so that the node itself can be on its way somewhere.
  Node& inside;
  Image& image;
  Text& missingText;
  int spriteIndex = 0;
  bool spriteSwitch = false;
  bool isShake = false;
  bool isDelivery = false;
  WishList wishList;
  std::vector<int> spareOrderCountList;
  Toys toyList;
  Handle<StoreUICustomer> storeUiCustomer;
  Packet::Floor floor;
};

}  // namespace ShopGame
}  // namespace quillmart
