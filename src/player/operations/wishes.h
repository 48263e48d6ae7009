#pragma once

#include <optional>

#include "player/operations/family.h"
#include "player/record/wish.h"

namespace quillmart {

/// Draws what customers wish for. It changes nothing in the record.
class Wishes : public Family {
 public:
  using Family::Family;

  /// A new customer's whole list: as many wishes as the floor asks for and can be drawn, and toy 1 when
  /// none can. Empty for a slot code outside 1 to 5.
  WishList DrawWishes(int customerType, int slotCode);
  /// One more wish that goes with those drawn so far, if there is any.
  std::optional<StoreCustomerWishList> GetToyCollectOfOne(int customerType, const WishList& wishLists,
                                                          int slotCode);
  /// A wish for nearly any toy of the catalogue, found or not.
  StoreCustomerWishList GetToyWholeOfOne(int customerType);

  /// Priced at the toy's level in the collection, or at level 1.
  StoreCustomerWishList MakeWish(int toyID, int toyCount, int customerType) const;
};

}  // namespace quillmart
