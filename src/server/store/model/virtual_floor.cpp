/*
 * Simulates one floor, letting the customers step first, then the order box, then the showcase. A
 * customer who reaches the counter gets a box, the showcase's toys fill it, and once it is done
 * the receipt is kept, the customer leaves and the next one gets the turn. The box belongs to
 * `customerList.front()` for as long as it exists. A watcher, if set, is told of these events.
 */
#include "server/store/model/virtual_floor.h"

#include "engine/core/log.h"

namespace quillmart {
namespace {

/// By furniture id, from 1. Only the showcase does anything.
constexpr std::array kFurniture{"showcase",       "counter desk",   "counter",       "order box", "wallpaper",
                                "floor covering", "cleaning tools", "mission board", "elevator"};
constexpr int kShowcaseId = 1;

}  // namespace

VirtualFloor::VirtualFloor(int floor, const UidTable<Packet::StoreFurniture>& furniture, Served served)
    : floor(floor), served(std::move(served)) {
  for (const Packet::StoreFurniture& piece : furniture) {
    if (piece.id == kShowcaseId) virtualShowcase.emplace();
    // Ids count from 1 and the names from 0, so id 2 is `kFurniture[1]`, the counter desk. Ids
    // above 9 have no name and are passed over.
    if (piece.id > kShowcaseId && piece.id <= int(kFurniture.size()))
      Log::Debug("{} is in place", kFurniture[piece.id - 1]);
  }
}

// Does not check `kSeats`; `VirtualBuilding::SeatCustomer` does so before it calls.
void VirtualFloor::Seat(const Packet::Customer& customer) {
  using enum VirtualCustomer::MoveType;
  // On an empty floor the customer walks straight to the counter with the turn to buy. Otherwise
  // they wait for `SetBuyTurn`, which comes when the one ahead has been served.
  customerList.emplace_back(customer, customerCount++, customerList.empty() ? Two : One);
  Log::Debug("{} customer arrange", floor);
  if (watcher) watcher->GenCustomer(customerList.back().GetCustomerWishList());
}

void VirtualFloor::Execute() {
  for (VirtualCustomer& customer : customerList) {
    if (customer.Execute()) GenToyBox();
  }
  if (toyBox) ToyBoxExecute();
  if (virtualShowcase) ShowcaseExecute();
}

void VirtualFloor::GenToyBox() {
  if (toyBox) return;
  toyBox.emplace(customerList.front().GetCustomerWishList(), ++toyboxCount);
  if (watcher) watcher->UIToyBoxGen();
}

void VirtualFloor::ToyBoxExecute() {
  toyBox->Execute(watcher);
  if (toyBox->GetState() != VirtualToybox::State::Done) return;
  // The log is passed by reference from inside the box, so the box may be reset only after this
  // call.
  PlayCustomerExpressingEmotion(toyBox->GetLogData());
  Log::Debug("{}층{}번째박스삭제", floor, toyBox->GetNumber());
  toyBox.reset();
}

void VirtualFloor::ShowcaseExecute() {
  if (virtualShowcase->Execute() && watcher) watcher->ShowcaseGen();
  // `LacksToys` counts toys under way, which keeps surplus boxes in the showcase: for a wish of 5,
  // boxes of 3 go out at 0 and at 3, and at 6 it stops.
  if (!toyBox || GetVirtualShowcaseBoxCount() == 0 || !toyBox->LacksToys()) return;
  if (watcher && !watcher->IsUIToyBox()) return;
  virtualShowcase->TakeBox();
  toyBox->Send(toyBox->GetWishList().toyID, VirtualShowcase::toyAmountEachShowCaseBox);
  if (watcher) watcher->UIShowcaseBoxMoveToToyBox();
}

void VirtualFloor::PlayCustomerExpressingEmotion(const std::vector<VirtualBoxLogData>& boxLog) {
  const VirtualCustomer& customer = customerList.front();
  Log::Debug("{}층{} 번손님 삭제", floor, customer.GetNumber());
  toyBoxLogList.push_back({customer.GetCustomerWishList(), boxLog});
  if (watcher) {
    // An empty log counts as one kind, and `boxLog[0]` is not read then.
    const bool oneKind = std::ranges::all_of(
        boxLog, [&](const VirtualBoxLogData& entry) { return entry.toyID == boxLog[0].toyID; });
    watcher->UICustomerGoOut(oneKind ? Expression::OneKindOfToy : Expression::MixedToys);
    watcher->UICounterSettingRecipt(toyBoxLogList.back());
  }
  served(customer.GetCustomerData());
  // Ends the life of `customer`, a reference into the list, so it comes after the last use.
  customerList.pop_front();
  if (!customerList.empty()) customerList.front().SetBuyTurn();
}

}  // namespace quillmart
