/*
 * Times one customer's walk to the counter in whole model seconds and reports the arrival once.
 */
#include "server/store/model/virtual_customer.h"

namespace quillmart {
namespace {

// In model seconds.
constexpr int OneSeatMoveTime = 1;
constexpr int TwoSeatMoveTime = 2;

}  // namespace

VirtualCustomer::VirtualCustomer(Packet::Customer customer, int customerNum, MoveType moveType)
    : _customer(std::move(customer)),
      customerNum(customerNum),
      moveType(moveType),
      buyCustomer(moveType == MoveType::Two) {}

bool VirtualCustomer::Execute() {
  // `Step` stands first so that the clock runs in every state.
  if (!seconds.Step() || state == State::Buy) return false;
  if (state == State::Wait) {
    if (buyCustomer) state = State::Buy;
  } else if (moveType == MoveType::One) {
    // A turn given during the walk is kept: the customer waits at second 1 and buys at second 2.
    if (seconds.Rounds() == OneSeatMoveTime) state = State::Wait;
  } else if (seconds.Rounds() == TwoSeatMoveTime) {
    state = State::Buy;
  }
  return state == State::Buy;
}

}  // namespace quillmart
