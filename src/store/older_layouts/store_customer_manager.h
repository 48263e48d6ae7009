#pragma once

#include "store/older_layouts/customer_waiting_position.h"
#include "store/older_layouts/queue_plan.h"

namespace quillmart {

/// The six-place line: customers come when called, and take the counters first.
class StoreCustomerManager : public Component {
 public:
  StoreCustomerManager(Node& node, Ui& ui, DebugPlayerManager& player, const QueuePlan& plan);

  /// Lets one in, or counts one more outside when there is no place.
  void EntranceCustomer();
  void SetCustomerSlot(int count) { player.data.customerSlotCount = count; }
  CustomerWaitingPosition& Place(int number) const { return *waitingPositionList.at(number); }
  /// Null for a place that is empty, or that someone is still moving up to.
  StoreUICustomer* GetCustomer(int number) const { return Place(number).GetCustomer(); }
  int WaitingCount() const { return waitingCount; }

 private:
  /// The customer of that place has gone: the one behind, if any, moves up.
  void ExitCustomer(int waitPositionNumber);
  int FindPlace() const;

  Ui& ui;
  DebugPlayerManager& player;
  const Vec2 genPosition;
  std::vector<CustomerWaitingPosition*> waitingPositionList;
  int waitingCount = 0;
  int totalGenCount = 0;
};

}  // namespace quillmart
