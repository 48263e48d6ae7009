#include <ranges>

#include "driver/bot/bot.h"

namespace quillmart {
namespace {

// By the copies found, the drawer asks for chocolate, then for a video, then for gold.
constexpr int kCopiesToWatchFor = 4, kCopiesToBuy = 16;
constexpr int kChocolatePerToy = 3;
/// Chocolate is scarce, so it is saved for the last steps to a finished toy.
constexpr int kLowestToyForChocolate = 9;
/// A toy is cheap when the budget would buy this many.
constexpr int kToysPerPurchase = 8;
/// Finished toys may rest on the board, and earn, as long as they leave this many slots for merging.
constexpr int kSlotsForMerging = 12;

}  // namespace

bool Bot::TendBoard() {
  if (outlook.CanBuyBoardSlot()) return hands.TapInTurn({"board_counter", "buy_slot"});
  if (const auto bundle = outlook.SlotOf(kGiftBundleId)) return hands.Tap(SlotName(*bundle));
  return MergePair() || MakeRoom() || MakeToys();
}

bool Bot::MergePair() {
  const auto toys = outlook.BoardToys();
  const auto pair = std::ranges::adjacent_find(toys, {}, &Outlook::Piece::id);
  if (pair == toys.end() || IsFinishedToy(pair->id)) return false;
  return hands.Carry(SlotName(pair[0].place), SlotName(pair[1].place));
}

bool Bot::MakeRoom() {
  const auto toys = outlook.BoardToys();
  auto finished = toys | std::views::filter([](const Outlook::Piece& toy) { return IsFinishedToy(toy.id); });
  if (std::ranges::distance(finished) > std::max(1, outlook.Record().researchSlotCount - kSlotsForMerging)) {
    return Keep(std::ranges::min(finished, {}, [this](auto toy) { return outlook.PointsOf(toy.id); }).place);
  }
  return outlook.FreeSlots() <= 0 && !toys.empty() && Keep(toys.front().place);
}

bool Bot::MakeToys() {
  const PlayerData& record = outlook.Record();
  const int best = outlook.BestToy(), forGold = BestToyForGold();
  if (best >= kLowestToyForChocolate && outlook.SlotOf(best) && outlook.Copies(best) < kCopiesToWatchFor &&
      record.chocoCount >= kChocolatePerToy) {
    return CreateInstantly(best, false);
  }
  if (record.chargeCount > 0) return hands.Tap("research_button");
  if (FeelsLikeVideo()) {
    // Five charges are worth about as much as one toy 3.
    for (int id = best; id > std::max(forGold, 2); --id) {
      const int copies = outlook.Copies(id);
      if (copies >= kCopiesToWatchFor && copies < kCopiesToBuy) return CreateInstantly(id, true);
    }
    if (forGold == 0) return WatchVideo({"research_refill"});
  }
  if (forGold > 0) return BuyToys(forGold, kToysPerPurchase);
  // With nothing better to do, a tap now and then hurries the meter.
  hands.TapAny({"research_button"});
  return false;
}

int Bot::BestToyForGold() const {
  int id = ToyCollection::kTopResearchToy;
  while (id > 0 &&
         (outlook.Copies(id) < kCopiesToBuy || outlook.PriceOfToy(id) * kToysPerPurchase > toyBudget))
    --id;
  return id;
}

bool Bot::BuyToys(int id, int count) {
  if (outlook.FreeSlots() <= 0 || outlook.Copies(id) < kCopiesToBuy || !hands.Tap("instant_button"))
    return false;
  for (; count > 0 && outlook.FreeSlots() > 0 && hands.Tap(fmt::format("instant_{}", id)); --count) {
    toyBudget -= outlook.PriceOfToy(id);
    lastPurse -= outlook.PriceOfToy(id);
  }
  return true;
}

bool Bot::CreateInstantly(int id, bool forVideo) {
  if (!hands.TapInTurn({"instant_button", fmt::format("instant_{}", id)})) return false;
  return forVideo ? WatchVideo({"create_for_video"}) : hands.Tap("create_for_chocolate");
}

bool Bot::Keep(int slot) {
  if (!hands.Carry(SlotName(slot), "keep_slot")) return false;
  // The toy counts as stock once it has dropped into the basket.
  driver.Wait(0.5s);
  return true;
}

}  // namespace quillmart
