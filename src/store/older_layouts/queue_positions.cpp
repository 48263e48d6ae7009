/*
 * Hands customers along the walking queue. A crossing walks them down the aisle and gives them to
 * a buy spot or to the wait spot behind it; a waiter moves up on arrival or when the buy spot
 * emits freed, and the exit takes over whoever leaves the counter. Between spots the handle is
 * moved out with std::exchange, so the old spot lets go as the next one takes hold.
 */
#include "store/older_layouts/queue_positions.h"

#include "engine/core/log.h"
#include "engine/scene/trigger.h"

namespace quillmart {

StoreExitPosition::StoreExitPosition(Node& node, const PlayerData& data) : Component(node), data(data) {
  Trigger& trigger = node.Add<Trigger>();
  trigger.Watch(kCustomerTag);
  trigger.entered.Connect(
      *this, [this](Trigger& other) { removeList.emplace_back(other.node.Get<StoreUICustomer>()); });
  EveryFrame([this] { Step(); });
}

void StoreExitPosition::AddCustomer(StoreUICustomer& customer) {
  Log::Debug("exit {}", customer.genCount);
  customer.node.BringToFront();
  customer.figure.Walk();
  exitCustomerList.emplace_back(customer);
}

void StoreExitPosition::Step() {
  for (const Handle<StoreUICustomer>& customer : exitCustomerList) {
    if (!customer) continue;
    Vec2& position = customer->node.position;
    if (position.y > node.position.y) {
      position.y -= data.speed;
    } else if (position.x > node.position.x) {
      position.x -= data.speed;
    }
    // Touching the exit is not enough: a customer is removed only if AddCustomer has listed them
    // too.
    if (std::ranges::count(removeList, customer) == 0) continue;
    customerLeft.Emit(*customer);
    customer->node.Destroy();
  }
  // Erasing waits until the loop is over, since it would shift the vector being walked.
  for (auto* list : {&exitCustomerList, &removeList}) std::erase(*list, Handle<StoreUICustomer>());
}

void CustomerBuyPosition::SetCustomer(StoreUICustomer& customer) {
  // The handle replaces the reservation within this call, so IsFree stays false from Reserve until
  // the customer leaves.
  reserved = false;
  buyCustomer = customer;
  walking = StartRoutine(Approach());
}

Routine CustomerBuyPosition::Approach() {
  co_await WalkAndStand(buyCustomer, kLeft * data.speed, kUp * data.speed, node.position);
  reached.Emit();
}

void CustomerBuyPosition::ExitCustomer() {
  if (!buyCustomer) return;
  walking.Stop();
  exitPosition.AddCustomer(*std::exchange(buyCustomer, {}));
  freed.Emit();
}

WaitingPosition::WaitingPosition(Node& node, const PlayerData& data, CustomerBuyPosition& buyPosition)
    : Component(node), data(data), buyPosition(buyPosition) {
  buyPosition.freed.Connect(*this, [this] {
    // A waiter still on the way down is called up from where they are. Without the stop, two
    // routines would move the same node.
    walking.Stop();
    MoveUpIfFree();
  });
}

void WaitingPosition::SetCustomer(StoreUICustomer& customer) {
  waitCustomer = customer;
  walking = StartRoutine(WaitingMoveDown());
}

Routine WaitingPosition::WaitingMoveDown() {
  co_await WalkUntil(waitCustomer->node, kDown * data.speed, node.position);
  waitCustomer->figure.Stand(CustomerFigure::Pose::Smile);
  MoveUpIfFree();
}

void WaitingPosition::MoveUpIfFree() {
  if (waitCustomer && buyPosition.IsFree()) buyPosition.SetCustomer(*std::exchange(waitCustomer, {}));
}

bool CrossPosition::MoveToBuyPosition(StoreUICustomer& customer) {
  if (!buyPosition.IsFree()) return false;
  buyPosition.Reserve();
  StartRoutine(BuyMoveLeft(customer));
  return true;
}

bool CrossPosition::MoveToWaitPosition(StoreUICustomer& customer) {
  // The wait spot gets its customer only at the end of the aisle walk, so IsFree alone would let a
  // second one set out meanwhile. The running job stands in for a reservation.
  if (bringingWaiter.IsRunning() || !waitingPosition.IsFree()) return false;
  bringingWaiter = StartRoutine(WaitMoveLeft(customer));
  return true;
}

Routine CrossPosition::BuyMoveLeft(Handle<StoreUICustomer> customer) {
  co_await WalkUntil(customer->node, kLeft * data.speed, node.position);
  buyPosition.SetCustomer(*customer);
}

Routine CrossPosition::WaitMoveLeft(Handle<StoreUICustomer> customer) {
  co_await WalkUntil(customer->node, kLeft * data.speed, node.position);
  waitingPosition.SetCustomer(*customer);
}

}  // namespace quillmart
