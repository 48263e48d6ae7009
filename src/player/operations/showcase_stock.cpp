/*
 * Counts the pieces on the shelves in two parallel lists, ids and counts, which each operation
 * reaches through a `Stock` made on the spot; every change saves both lists and emits the toy's
 * id.
 */
#include "player/operations/showcase_stock.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {
namespace {

Stock ShelvesOf(PlayerData& data) { return {data.showcaseToyIdList, data.showcaseToyCountList}; }

}  // namespace

void ShowcaseStock::ShowcaseBoxInput(int toyID) {
  ShelvesOf(data).Add(toyID, 1);
  save.Save(data.showcaseToyIdList, data.showcaseToyCountList);
  changed.Emit(toyID);
}

void ShowcaseStock::SellToy(const StoreCustomerWishList& wish) {
  ShelvesOf(data).Take(wish.toyID, wish.toyCount);
  save.Save(data.showcaseToyIdList, data.showcaseToyCountList);
  changed.Emit(wish.toyID);
}

bool ShowcaseStock::Covers(const WishList& wishList) const {
  std::map<int, int> wanted;
  return std::ranges::all_of(wishList, [&](const StoreCustomerWishList& wish) {
    // Compares the running total for the toy, not the single wish: with 3 pieces there, two wishes
    // for 2 give 2 and then 4, and the second fails.
    return (wanted[wish.toyID] += wish.toyCount) <= GetShowcaseToyCountByID(wish.toyID);
  });
}

int ShowcaseStock::GetShowcaseToyCountByID(int toyID) const { return ShelvesOf(data).Count(toyID); }

}  // namespace quillmart
