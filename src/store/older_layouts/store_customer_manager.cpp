/*
 * Keeps the six-place line, where place n + 1 stands behind an even place n. EntranceCustomer
 * fills the first open place or counts the customer as waiting outside. When a place reports its
 * customer sent out, the one behind moves up, or else the place becomes empty.
 */
#include "store/older_layouts/store_customer_manager.h"

#include "engine/core/log.h"

namespace quillmart {

using State = CustomerWaitingPosition::State;

StoreCustomerManager::StoreCustomerManager(Node& node, Ui& ui, DebugPlayerManager& player,
                                           const QueuePlan& plan)
    : Component(node), ui(ui), player(player), genPosition(plan.entrance) {
  for (int number = 0; number < 2 * QueuePlan::kLines; ++number) {
    const Vec2 at = plan.buySpots[number / 2] + plan.buyToWait * float(number % 2);
    auto& place = node.AddChild("place", at).Add<CustomerWaitingPosition>(number, plan.exit);
    place.customerSentOut.Connect(*this, [this, number] { ExitCustomer(number); });
    waitingPositionList.push_back(&place);
  }
}

int StoreCustomerManager::FindPlace() const {
  for (const int number : {0, 2, 4, 1, 3, 5}) {
    if (number < 2 * player.data.customerSlotCount && Place(number).GetState() == State::Empty) return number;
  }
  return kNoPlace;
}

void StoreCustomerManager::EntranceCustomer() {
  const int number = FindPlace();
  Log::Debug("{}", number);
  if (number == kNoPlace) {
    ++waitingCount;
    return;
  }
  Place(number).Take(AddQueueCustomer(node, ui, player, genPosition, totalGenCount++));
}

void StoreCustomerManager::ExitCustomer(int waitPositionNumber) {
  const bool someoneBehind = waitPositionNumber % 2 == 0 && GetCustomer(waitPositionNumber + 1);
  // The front place stays Full during the move, so FindPlace cannot give it to a newcomer.
  if (someoneBehind) return Place(waitPositionNumber + 1).LinkMove(Place(waitPositionNumber));
  Place(waitPositionNumber).SetState(State::Empty);
}

}  // namespace quillmart
