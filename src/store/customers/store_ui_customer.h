#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/doll.h"
#include "store/customers/store_ui_customer_bubble.h"

namespace quillmart {

class StoreSellSlot;

/// Where a customer stands to order.
struct BuyPosition {
  int index = 0;  ///< 0 to 2; it decides how long the walk there takes.
  Vec2 position{0, 0};
};

enum class CustomerExpression { Idle, Walking, Served, ServedSingle, TimedOut, Upset };

/// A customer's visit: walking in, waiting, paying or giving up, and walking out. The node's position is
/// that of the soles.
class StoreUICustomer : public Component {
 public:
  /// Just stands there until given a slot.
  StoreUICustomer(Node& node, Ui& ui, DebugPlayerManager& player, int look, WishList wishList);

  /// Walks in.
  void SetData(StoreSellSlot& slot, BuyPosition buyPosition);

  const WishList& GetWishList() const { return storeCustomerWishList; }
  /// Neither served nor gone in a huff.
  bool TakesOrder() const { return !IsServed() && !leaving; }
  /// True only the first time: an order counts once, however often its reward is looked at.
  bool CountOrder() { return !std::exchange(orderCounted, true); }
  /// The order is complete and its toys are on their way. The customer pays when all have arrived.
  void SuccessShopping();
  bool IsServed() const { return Timer().IsLocked(); }
  /// For a visit that is cut short: toys that have left the showcase and are not paid for yet go back.
  void ReturnUnpaidToys();
  void Lock() { Timer().Lock(); }
  CustomerState Feeling() const { return feeling; }
  WaitingTimer& Timer() const { return bubbleHint.waitingTimer; }

  // Being served by order box.
  /// Has the slot bring a box, and buys from the building's stock if that holds everything.
  void GenToyBox();
  void NotEnoughToy() { StartTimer(); }
  /// Receives that many pieces, closes the box and waits for the bubble to fill.
  void StartDeliveryProduct(int reservationCount);
  void EndShopping() { StartRoutine(WaitForToys()); }
  /// The box has come: pays and leaves.
  void UserControllShopping();

  CustomerFigure& figure;
  StoreUICustomerBubble& bubbleHint;
  // How the older layouts tell their customers apart.
  int genCount = 0;
  int waitPositionNumber = 0;

 private:
  void ShowBubble();
  void StartTimer();
  void SetFeeling(CustomerState value);
  void AngroryAction();
  void WaitingTimeOut();
  Routine WaitForToys();
  /// Hides the bubble, plays the expression and frees the counter.
  void TakeLeave();
  void StartExpression();
  void GenReward();
  void MoveExitPosition();
  void SetClerkMood(ClerkMood mood);
  void Pay();
  Routine ReceiveReserved(int reservationCount);

  Ui& ui;
  DebugPlayerManager& player;
  const WishList storeCustomerWishList;
  StoreSellSlot* storeSellSlot = nullptr;
  CustomerExpression expression = CustomerExpression::Idle;
  CustomerState feeling = CustomerState::Smile;
  bool orderCounted = false;
  bool tookStock = false;
  bool hasPaid = false;
  bool leaving = false;
};

}  // namespace quillmart
