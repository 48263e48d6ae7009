#pragma once

#include "server/store/view/bubble_hint.h"
#include "server/store/view/drop_item.h"
#include "store/customers/customer_figure.h"

namespace quillmart {

/// The tags of the lines that customers walk over, from right to left.
namespace lines {
constexpr const char* kWait = "WaitLine";
constexpr const char* kBuy = "BuyLine";
constexpr const char* kPay = "PayLine";
constexpr const char* kDestroy = "DestroyLine";
}  // namespace lines

/// A customer on the watched floor, who walks leftwards from line to line and pays on the way out.
class UICustomer : public Component {
 public:
  enum class State { Move, Wait, Buy, MoveAfterWait, GoOut, Out };

  /// A leaving customer moves to `leavingLayer`, in front of those who wait.
  UICustomer(Node& node, Ui& ui, int look, const VirtualCustomerWishList& wish, DropItemCollector& collector,
             Node& leavingLayer);

  /// Also walks on.
  void SetState(State state);
  /// Walks past the wait line, to the counter.
  void SetMoveTwoSeat() { moveTwoSeatFlag = true; }
  void SetGoOut(Expression expressionNum);

 private:
  void Cross(const std::string& line);
  void Stop();
  Routine PayGold();

  DropItemCollector& collector;
  Node& leavingLayer;
  CustomerFigure& figure;
  ShopGame::BubbleHint& bubbleHint;
  State currentState = State::Move;
  bool moveState = true;
  bool moveTwoSeatFlag = false;
  int goldCount = 0;
};

}  // namespace quillmart
