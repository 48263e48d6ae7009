#pragma once

#include "store/older_layouts/walking.h"

namespace quillmart {

/// One of the six places of the line: even numbers stand at a counter, odd ones behind them.
class CustomerWaitingPosition : public Component {
 public:
  enum class State { Empty, Full };

  CustomerWaitingPosition(Node& node, int positionNum, Vec2 exitPoint)
      : Component(node), positionNum(positionNum), exitPoint(exitPoint) {}

  State GetState() const { return state; }
  void SetState(State value) { state = value; }
  StoreUICustomer* GetCustomer() const { return customer.Get(); }

  /// The customer walks here from the entrance.
  void Take(StoreUICustomer& newcomer);
  /// Sends its customer out, if it has one. The place stays full until the line is revised.
  void ExitCustomer();
  /// Its customer moves up to `front`, which is theirs once they are there.
  void LinkMove(CustomerWaitingPosition& front);

  Signal<> customerSentOut;

 private:
  Routine MoveUpTo(CustomerWaitingPosition* front, Handle<StoreUICustomer> mover);
  Routine MoveExit(Handle<StoreUICustomer> exitCustomer);
  void LinkMoveComplete(StoreUICustomer& mover);

  const int positionNum;
  const Vec2 exitPoint;
  State state = State::Empty;
  Handle<StoreUICustomer> customer;
  Job walking;
};

}  // namespace quillmart
