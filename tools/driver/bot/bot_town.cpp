#include "driver/bot/bot.h"

namespace quillmart {
namespace {

/// A research toy moves to town only if the board will hardly miss it.
constexpr int kLevelsBelowBestForTown = 2;
constexpr Seconds kPackingTime = 1s;

/// Where a toy that stands in front of another is put: each number has a place of its own.
Vec2 PlaceInTown(int number) { return Vec2{-500, 300} + Vec2{200, -220} * Vec2{number % 6, number / 6 % 5}; }

}  // namespace

std::optional<Outlook::Piece> Bot::BestForTown() const {
  auto toys = outlook.BoardToys();
  std::erase_if(toys, [this](const Outlook::Piece& toy) {
    return !IsFinishedToy(toy.id) && toy.id != outlook.BestToy() - kLevelsBelowBestForTown;
  });
  if (toys.empty()) return std::nullopt;
  return std::ranges::max(toys, {}, [this](const Outlook::Piece& toy) { return outlook.PointsOf(toy.id); });
}

bool Bot::SendToyToTown() {
  const auto toy = outlook.RoomInTown() > 0 ? BestForTown() : std::nullopt;
  if (!toy || !hands.TapInTurn({SlotName(toy->place), "toy_to_town"})) return false;
  driver.Wait(kPackingTime);
  return true;
}

std::optional<Outlook::Piece> Bot::ResidentToReplace() const {
  const auto newcomer = BestForTown();
  const auto residents = outlook.TownToys();
  // A country's reward can overfill the town, and then several have to go to let one in.
  const int leaving = 1 - outlook.RoomInTown();
  if (!newcomer || !IsFinishedToy(newcomer->id) || leaving < 1 || leaving > std::ssize(residents))
    return std::nullopt;
  int lost = 0;
  for (int i = 0; i < leaving; ++i) lost += outlook.PointsOf(residents[i].id);
  return outlook.PointsOf(newcomer->id) > lost ? std::optional(residents.front()) : std::nullopt;
}

void Bot::VisitTown() {
  if ((!outlook.DecorationToBuy() && !ResidentToReplace()) || !hands.Tap("menu_toy_town")) return;
  if (const auto item = outlook.DecorationToBuy()) {
    const std::string button = fmt::format("buy_decoration_{}", *item);
    if (hands.Tap("decoration_shop") && hands.ScrollTo(button)) hands.Tap(button);
  } else if (const auto resident = ResidentToReplace()) {
    const std::string name = fmt::format("town_toy_{}", resident->place);
    for (int tries = 0; tries < 4 && driver.Sees(name) && !driver.CanTap(name); ++tries)
      hands.Carry(driver.Find(name)->area.Center(), PlaceInTown(resident->place + tries));
    hands.TapInTurn({name, "toy_remove"});
  }
  hands.Tap("back");
}

}  // namespace quillmart
