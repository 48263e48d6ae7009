/*
 * A customer's list is built one wish at a time, each draw seeing the wishes before it. The
 * candidates come from the collection, or are toy 2 alone until the first order is cleared.
 * `MakeWish` then fills in the price and the table rows for the toy that was drawn.
 */
#include "player/operations/wishes.h"

#include "engine/core/random.h"
#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

// Indexed by slot code less one: slot 1 asks for one wish and slot 5 for three.
constexpr int kWishCountBySlotCode[kFloorsPerBuilding] = {1, 1, 2, 2, 3};
// These ids pass the filter on every floor and may be wished for twice in one list.
constexpr int kAlwaysWelcome[] = {1031, 1032, 1033, 1034, 1035, 2022};
constexpr int kFirstOrderToy = 2;
constexpr int kFallbackToy = 1;
constexpr int kHighestToyOnFirstFloor = 3;
constexpr int kMostPieces = 2;

}  // namespace

WishList Wishes::DrawWishes(int customerType, int slotCode) {
  WishList wishes;
  if (slotCode < 1 || slotCode > kFloorsPerBuilding) return wishes;
  while (std::ssize(wishes) < kWishCountBySlotCode[slotCode - 1]) {
    const auto wish = GetToyCollectOfOne(customerType, wishes, slotCode);
    // Running out of candidates ends the list early. Before the first cleared order, slot 5 gets
    // one wish, because toy 2 is then already taken.
    if (!wish) break;
    wishes.push_back(*wish);
  }
  // Reached when nothing in the collection fits, such as an empty collection, so the customer
  // still has one piece to ask for.
  if (wishes.empty()) wishes.push_back(MakeWish(kFallbackToy, 1, customerType));
  return wishes;
}

std::optional<StoreCustomerWishList> Wishes::GetToyCollectOfOne(int customerType, const WishList& wishLists,
                                                                int slotCode) {
  const bool firstOrder = data.orderClearCount == 0;
  const bool firstFloor = slotCode <= 1;
  IntList candidates = firstOrder ? IntList{kFirstOrderToy} : data.collectToyList;
  // On the first floor a collection of {1, 3, 7, 1031} keeps 1, 3 and 1031. If toy 3 is already
  // wished for, 1 and 1031 remain.
  std::erase_if(candidates, [&](int id) {
    if (std::ranges::count(kAlwaysWelcome, id) > 0) return false;
    return std::ranges::count(wishLists, id, &StoreCustomerWishList::toyID) > 0 ||
           (firstFloor && id > kHighestToyOnFirstFloor);
  });
  if (candidates.empty()) return std::nullopt;
  const int toyID = random.Pick(candidates);
  return MakeWish(toyID, firstOrder || firstFloor ? 1 : random.Range(1, kMostPieces + 1), customerType);
}

StoreCustomerWishList Wishes::GetToyWholeOfOne(int customerType) {
  const auto& toys = lookup.tables.dicToy;
  const int toyID = toys.begin()[random.Range(0, int(toys.size()) - 1)].Id;
  return MakeWish(toyID, random.Range(0, int(data.collectToyList.size()) - 1), customerType);
}

StoreCustomerWishList Wishes::MakeWish(int toyID, int toyCount, int customerType) const {
  // The wish and its reward keep the address of this row, so it must outlive them. The price stays
  // that of one piece whatever the count, and `Wallet::ToyApplyGold` multiplies.
  const DtToyData& row = player.collection.LevelData(toyID);
  return {.toyID = toyID,
          .toyCount = toyCount,
          .price = row.sellPrice,
          .priceUnit = row.sellPriceUnit,
          .customerType = customerType,
          .packetToy = player.collection.GetToyPacketByToyID(toyID),
          .toyData = &row,
          .orderReward = {.toyID = toyID,
                          .goldRewardValue = row.sellPrice,
                          .goldRewardUnit = row.sellPriceUnit,
                          .dtToyData = &row},
          .dtToy = &lookup.tables.dicToy.At(toyID)};
}

}  // namespace quillmart
