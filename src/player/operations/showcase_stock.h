#pragma once

#include "player/operations/family.h"
#include "player/record/wish.h"

namespace quillmart {

/// The toys that stand ready for customers. A toy keeps its entry when it is sold out.
class ShowcaseStock : public Family {
 public:
  using Family::Family;

  void ShowcaseBoxInput(int toyID);
  /// Takes the wished pieces, or as many as there are.
  void SellToy(const StoreCustomerWishList& wish);

  /// Whether every wished piece is there, also when a toy is wished for twice.
  bool Covers(const WishList& wishList) const;
  int GetShowcaseToyCountByID(int toyID) const;
  Packet::ShowcaseToy GetShowcaseToyPacket(int toyID) const {
    return {toyID, GetShowcaseToyCountByID(toyID)};
  }

  Signal<int> changed;  ///< With the toy's id.
};

}  // namespace quillmart
