/*
 * Runs a store's floors and passes its customers through two queues. `GenerateCustomer` releases
 * one at a time from `customerDataList` into `virtualCustomerWaitList`, and `SeatCustomer` puts
 * the first of those on the floor with the fewest customers.
 */
#include "server/store/model/virtual_building.h"

namespace quillmart {
namespace {

/// Ticks for each customer: five model seconds.
constexpr int customerGenTime = 30;

}  // namespace

VirtualBuilding::VirtualBuilding(int groupID, const Furniture& furniture, VirtualFloor::Served served)
    : groupID(groupID), served(served) {
  dicFloor.try_emplace(1, 1, furniture, served);
}

void VirtualBuilding::AddVirtualBuilding(const Furniture& furniture) {
  // `try_emplace` would keep an existing floor, so the old one must go first. Its customers and
  // order go with it, and pointers from `GetFloor(2)` end here.
  dicFloor.erase(2);
  dicFloor.try_emplace(2, 2, furniture, served);
}

void VirtualBuilding::Execute() {
  for (auto& [number, floor] : dicFloor) floor.Execute();
  // The floors move at every step, the queues at every tenth.
  if (!ticks.Step()) return;
  if (ticks.Rounds() % customerGenTime == 0) GenerateCustomer();
  // Tried at each tick, as a seat can come free between two arrivals. At most one customer sits
  // down per tick.
  SeatCustomer();
}

void VirtualBuilding::GenerateCustomer() {
  if (customerDataList.empty()) return;
  virtualCustomerWaitList.push_back(std::move(customerDataList.front()));
  customerDataList.pop_front();
}

void VirtualBuilding::SeatCustomer() {
  if (virtualCustomerWaitList.empty()) return;
  // On a tie the lower floor wins.
  VirtualFloor& emptiest = std::ranges::min_element(dicFloor, {}, [](const auto& entry) {
                             return entry.second.GetCustomerCount();
                           })->second;
  // If the emptiest floor is full, so is the other, and the customer stays at the head of the
  // queue.
  if (emptiest.GetCustomerCount() >= VirtualFloor::kSeats) return;
  emptiest.Seat(virtualCustomerWaitList.front());
  virtualCustomerWaitList.pop_front();
}

}  // namespace quillmart
