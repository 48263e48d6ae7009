#pragma once

#include "store/older_layouts/queue_plan.h"
#include "store/older_layouts/queue_positions.h"
#include "store/older_layouts/store_avatar_manager.h"

namespace quillmart {

/// The walking queue: customers come by themselves, two to a line at most, and the rest are owed a turn.
class StoreCustomerController : public Component {
 public:
  StoreCustomerController(Node& node, Ui& ui, DebugPlayerManager& player, const QueuePlan& plan,
                          StoreAvatarManager& clerks);

  /// Opens the door.
  void InitStoreCustomerController();
  CustomerBuyPosition& BuySpot(int lineNum) const { return *buyPositionList.at(lineNum); }
  StoreUICustomer* GetBuyCustomer(int lineNum) const { return BuySpot(lineNum).GetBuyCustomer(); }
  int WaitingCount() const { return waitingCount; }

 private:
  void EntranceCustomer();
  void LetIn();
  int Route(StoreUICustomer& customer);

  Ui& ui;
  DebugPlayerManager& player;
  const Vec2 genPosition;
  std::vector<CustomerBuyPosition*> buyPositionList;
  std::vector<CrossPosition*> crossPositionList;
  int customersInside = 0;
  int waitCheckCount = 0;
  int waitingCount = 0;
  int genCount = 0;
};

}  // namespace quillmart
