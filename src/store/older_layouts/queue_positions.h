#pragma once

#include "store/older_layouts/walking.h"

// The spots of the walking queue. Each is at its node's position, and all share one parent with the
// customers.
namespace quillmart {

/// Walks leaving customers down and then left, until they touch its node.
class StoreExitPosition : public Component {
 public:
  StoreExitPosition(Node& node, const PlayerData& data);

  void AddCustomer(StoreUICustomer& customer);

  Signal<StoreUICustomer&> customerLeft;  ///< Just before the customer is destroyed.

 private:
  void Step();

  const PlayerData& data;
  std::vector<Handle<StoreUICustomer>> exitCustomerList;
  std::vector<Handle<StoreUICustomer>> removeList;
};

/// The place at a counter.
class CustomerBuyPosition : public Component {
 public:
  CustomerBuyPosition(Node& node, const PlayerData& data, int positionNum, StoreExitPosition& exitPosition)
      : Component(node), data(data), positionNum(positionNum), exitPosition(exitPosition) {}

  StoreUICustomer* GetBuyCustomer() const { return buyCustomer.Get(); }
  int GetPositionLineIndex() const { return positionNum; }
  /// Nobody is here, or on the way here.
  bool IsFree() const { return !buyCustomer && !reserved; }
  void Reserve() { reserved = true; }
  /// The customer walks left and then up to the counter.
  void SetCustomer(StoreUICustomer& customer);
  void ExitCustomer();

  Signal<> reached;
  Signal<> freed;

 private:
  Routine Approach();

  const PlayerData& data;
  const int positionNum;
  StoreExitPosition& exitPosition;
  Handle<StoreUICustomer> buyCustomer;
  bool reserved = false;
  Job walking;
};

/// The place behind a buy spot, from which a customer moves up as soon as that is free.
class WaitingPosition : public Component {
 public:
  WaitingPosition(Node& node, const PlayerData& data, CustomerBuyPosition& buyPosition);

  bool IsFree() const { return !waitCustomer; }
  void SetCustomer(StoreUICustomer& customer);

 private:
  Routine WaitingMoveDown();
  void MoveUpIfFree();

  const PlayerData& data;
  CustomerBuyPosition& buyPosition;
  Handle<StoreUICustomer> waitCustomer;
  Job walking;
};

/// Where the aisle meets a line. It brings customers from the door and passes them on to the two spots.
class CrossPosition : public Component {
 public:
  CrossPosition(Node& node, const PlayerData& data, CustomerBuyPosition& buyPosition,
                WaitingPosition& waitingPosition)
      : Component(node), data(data), buyPosition(buyPosition), waitingPosition(waitingPosition) {}

  // Each is false, and does nothing, when its spot is spoken for.
  bool MoveToBuyPosition(StoreUICustomer& customer);
  bool MoveToWaitPosition(StoreUICustomer& customer);

 private:
  Routine BuyMoveLeft(Handle<StoreUICustomer> customer);
  Routine WaitMoveLeft(Handle<StoreUICustomer> customer);

  const PlayerData& data;
  CustomerBuyPosition& buyPosition;
  WaitingPosition& waitingPosition;
  Job bringingWaiter;
};

}  // namespace quillmart
