#include "driver/bot/bot.h"
#include "store/customers/store_ui_customer.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

/// The first floor's customers want no toy above this, and serving them is what starts the fevers.
constexpr int kAlwaysSpared = 3;
/// A toy this far below the best one is soon made again.
constexpr int kLevelsBelowBest = 4;
constexpr int kTicketsKept = 3;

}  // namespace

bool Bot::OpenAndStaffFloors() {
  const auto unstaffed = outlook.FloorWithoutClerk();
  const auto number = unstaffed ? unstaffed : outlook.FloorToOpen();
  if (!number || Outlook::CountryOf(*number) != outlook.Record().userStayBuildingID) return false;
  const int floor = (*number - 1) % kFloorsPerBuilding + 1;
  const std::string button = fmt::format("{}_{}", unstaffed ? "hire" : "open_floor", floor);
  if (hands.TapAny({button})) return true;
  // The tab brings the floor into the window, behind the order panel.
  if (!hands.Tap(fmt::format("floor_tab_{}", floor))) return false;
  hands.Tap("order_close");
  return hands.Tap(button);
}

bool Bot::ServeCustomers() {
  for (int floor = 1; floor <= kFloorsPerBuilding; ++floor) {
    if (WorkOnOrder(floor)) return true;
  }
  return false;
}

bool Bot::WorkOnOrder(int floor) {
  const StoreUICustomer* customer = outlook.Floor(floor).GetCustomer();
  if (!customer || !customer->TakesOrder()) return false;
  const WishList wishes = customer->GetWishList();
  const ShowcaseStock& showcase = outlook.Player().showcase;
  if (showcase.Covers(wishes)) {
    return !outlook.Floor(floor).GetBreakTimeState() && ShowOrder(floor) &&
           hands.TapInTurn({"order_complete", "order_reward_take"});
  }

  IntList missing;
  for (const StoreCustomerWishList& wish : wishes) {
    if (showcase.GetShowcaseToyCountByID(wish.toyID) < wish.toyCount) missing.push_back(wish.toyID);
  }
  if (!std::ranges::all_of(missing, [this](int id) { return CanSpare(id); })) {
    return outlook.Record().rejectOrderTicketCount > kTicketsKept && ShowOrder(floor) &&
           hands.Tap("order_reject");
  }
  for (const int id : missing) {
    if (const auto slot = outlook.SlotOf(id)) return Keep(*slot);
    if (id <= BestToyForGold() && BuyToys(id, 1)) return true;
  }
  return false;
}

bool Bot::CanSpare(int id) const {
  return id <= std::max({kAlwaysSpared, outlook.BestToy() - kLevelsBelowBest, BestToyForGold()});
}

bool Bot::ShowOrder(int floor) {
  // The tab closes a panel that shows its floor already.
  const std::string tab = fmt::format("floor_tab_{}", floor);
  if (!hands.Tap(tab)) return false;
  driver.Wait(0.2s);
  return driver.CanTap("order_close") || hands.Tap(tab);
}

}  // namespace quillmart
