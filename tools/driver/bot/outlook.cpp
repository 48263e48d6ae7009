/*
 * Answers the bot's questions about what it owns, can afford and should do next, from the player's
 * record and the game's tables. Nothing is cached: each answer is worked out anew through the
 * driver's current game, so an Outlook outlives a restart, but references taken from it do not.
 * The floor and clerk questions feed CountryToBeIn, which settles where to go.
 */
#include "driver/bot/outlook.h"

#include "store/slots/store_sell_slot_manager.h"

namespace quillmart {
namespace {

constexpr int kPaidInChocolate = 3;

// Each unit is a factor of 1000: value 5 with unit 2 is 5,000,000.
double Worth(int value, int unit) { return value * std::pow(1000.0, unit); }

// Entries are pairs of place and id. The sort is stable, so pieces of equal rank keep the order of
// the record.
template <class Rank>
std::vector<Outlook::Piece> PiecesOf(const IntRows& entries, Rank rank) {
  std::vector<Outlook::Piece> pieces;
  for (const IntList& entry : entries) {
    if (entry[1] > kGiftBundleId) pieces.push_back({entry[0], entry[1]});
  }
  std::ranges::stable_sort(pieces, {}, rank);
  return pieces;
}

}  // namespace

Screen Outlook::CurrentScreen() const {
  return driver.game->world.stage.Find("navigation")->Get<MainSceneLogic>()->CurrentScreen();
}

StoreSellSlot& Outlook::Floor(int floor) const {
  return driver.game->world.stage.Find("floors_layer")->Get<StoreSellSlotManager>()->GetSlot(floor - 1);
}

double Outlook::Purse() const {
  double gold = 0;
  // The lowest group comes first: {250, 3} makes 3250.
  for (int unit = 0; const int group : Record().goldList) gold += Worth(group, unit++);
  return gold;
}

double Outlook::PriceOfToy(int id) const {
  const DtToyData& row = Player().collection.LevelData(id);
  return Worth(row.CreateToySellPrice, row.CreateToySellUnit);
}

bool Outlook::CanBuyBoardSlot() const {
  const auto& row = Player().lookup.FindResearchSlotData(Record().researchPurchaseSlotCount);
  // A row whose next count is no higher has no further slot to sell, whatever the purse holds.
  return row.NextCount > row.Count && Player().wallet.HasGold(row.PriceValue, row.PriceUnit);
}

std::optional<int> Outlook::DecorationToBuy() const {
  // Takes the first match in table order, which need not be the cheapest.
  for (const DT::ToyTownDecoItem& item : Tables().dicToyTownDecoItem) {
    const bool affordable = item.PurchaseType == kPaidInChocolate
                                ? Player().wallet.CompareChoco(item.PurchaseValue)
                                : Player().wallet.HasGold(item.PurchaseValue, item.PurchaseUnit);
    if (affordable && !Player().town.DecoPurchaseCheck(item)) return item.Index;
  }
  return std::nullopt;
}

std::vector<Outlook::Piece> Outlook::BoardToys() const {
  return PiecesOf(Record().researchToyList, &Piece::id);
}

std::optional<int> Outlook::SlotOf(int id) const {
  for (const IntList& entry : Record().researchToyList) {
    if (entry[1] == id) return entry[0];
  }
  return std::nullopt;
}

int Outlook::BestToy() const {
  // Walks down from the top research toy and stops at 1 without checking it, so a new player gets
  // 1 too.
  int best = ToyCollection::kTopResearchToy;
  while (best > 1 && Copies(best) == 0) --best;
  return best;
}

std::optional<int> Outlook::ToyToLevelUp() const {
  for (const int id : Record().collectToyList) {
    const DtToyData& level = Player().collection.LevelData(id);
    // With a reqTotal of 10 and a reqCount of 5, it takes 15 copies. A reqCount of 0 rules the toy
    // out.
    if (level.reqCount > 0 && Copies(id) >= level.reqTotal + level.reqCount) return id;
  }
  return std::nullopt;
}

std::vector<Outlook::Piece> Outlook::TownToys() const {
  return PiecesOf(Record().storageResearchList, [this](const Piece& toy) { return PointsOf(toy.id); });
}

std::optional<int> Outlook::FloorToOpen() const {
  const int floor = Record().openStoreSlotCount + 1;
  const DT::StoreSellSlotPrice* row = Tables().dicStoreSellSlotPrice.Find(floor);
  // No row means that there is no further floor. Gold is not looked at here, just the country and
  // the decoration points.
  if (!row || !Player().countries.BuildingOpenCheck(row->CountryCode)) return std::nullopt;
  return Player().town.DecoPoints() >= row->DecoPointCon ? std::optional(floor) : std::nullopt;
}

std::optional<int> Outlook::FloorWithoutClerk() const {
  // Clerks are hired in the order of the floors, so a clerk's id is that of the floor.
  if (!Record().noPayAvatarID.empty()) return Record().noPayAvatarID.front();
  // With 5 floors open and 4 clerks this gives 5; with 5 clerks, nothing.
  const int next = Player().staff.Count() + 1;
  return next <= Record().openStoreSlotCount ? std::optional(next) : std::nullopt;
}

std::optional<int> Outlook::CountryWithReward() const {
  for (const DT::BuildingData& country : Tables().dicBuildingData) {
    const bool earned = Record().openStoreSlotCount >= kFloorsPerBuilding * country.Code - 1 &&
                        Player().countries.BuildingOpenCheck(country.Code);
    // Having no copy of the first reward toy stands for a reward not yet collected.
    if (earned && Copies(country.RewardToyId1) == 0) return country.Code;
  }
  return std::nullopt;
}

int Outlook::CountryToBeIn() const {
  if (const auto country = CountryWithReward()) return *country;
  // A missing clerk goes before a floor to open. If the country of the chosen floor is still
  // closed, the answer falls back to 1.
  const int floor = FloorWithoutClerk().value_or(FloorToOpen().value_or(Player().staff.Count()));
  return Player().countries.BuildingOpenCheck(CountryOf(floor)) ? CountryOf(floor) : 1;
}

}  // namespace quillmart
