/*
 * Moves customers into, between and out of the places of the line. Take fills a place from the
 * entrance, LinkMove passes its customer to the place in front, and ExitCustomer walks them out
 * and destroys them. The handle and the state change at different moments, so a place can be Full
 * while it holds no customer.
 */
#include "store/older_layouts/customer_waiting_position.h"

namespace quillmart {

void CustomerWaitingPosition::Take(StoreUICustomer& newcomer) {
  customer = newcomer;
  newcomer.waitPositionNumber = positionNum;
  state = State::Full;
  const Vec2 turn = positionNum % 2 == 0 ? kUp : kDown;
  walking = StartRoutine(WalkAndStand(customer, kLeft * kFixedSpeed, turn * kFixedSpeed, node.position));
}

void CustomerWaitingPosition::ExitCustomer() {
  if (!customer) return;
  walking.Stop();
  // The handle is emptied before the signal, so listeners already find no customer here.
  StartRoutine(MoveExit(std::exchange(customer, {})));
  customerSentOut.Emit();
}

Routine CustomerWaitingPosition::MoveExit(Handle<StoreUICustomer> exitCustomer) {
  exitCustomer->node.BringToFront();
  co_await WalkAndStand(exitCustomer, kDown * kFixedSpeed, kLeft * kFixedSpeed, exitPoint);
  if (exitCustomer) exitCustomer->node.Destroy();
}

void CustomerWaitingPosition::LinkMove(CustomerWaitingPosition& front) {
  walking.Stop();
  StartRoutine(MoveUpTo(&front, std::exchange(customer, {})));
}

Routine CustomerWaitingPosition::MoveUpTo(CustomerWaitingPosition* front, Handle<StoreUICustomer> mover) {
  mover->figure.Walk();
  co_await WalkUntil(mover->node, kLeft * kFixedSpeed, front->node.position);
  // Once the mover is level with the front place, this one can be given away, though the last leg
  // up is still to come.
  state = State::Empty;
  co_await WalkUntil(mover->node, kUp * kFixedSpeed, front->node.position);
  front->LinkMoveComplete(*mover);
}

void CustomerWaitingPosition::LinkMoveComplete(StoreUICustomer& mover) {
  mover.figure.Stand(CustomerFigure::Pose::Smile);
  mover.waitPositionNumber = positionNum;
  customer = mover;
}

}  // namespace quillmart
