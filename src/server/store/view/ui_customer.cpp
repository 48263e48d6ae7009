/*
 * Moves a customer to the left and lets the lines under its feet decide where it stops, pays and
 * vanishes. Each crossing counts only in a fitting state, so the line that halts an arriving
 * customer lets a leaving one pass. The floor's view calls SetState and SetGoOut to set a halted
 * customer going again.
 */
#include "server/store/view/ui_customer.h"

#include "engine/motion/particles.h"

namespace quillmart {
namespace {

constexpr float speed = 500;
constexpr int kCoins = 10;

}  // namespace

UICustomer::UICustomer(Node& node, Ui& ui, int look, const VirtualCustomerWishList& wish,
                       DropItemCollector& collector, Node& leavingLayer)
    : Component(node),
      collector(collector),
      leavingLayer(leavingLayer),
      figure(node.Add<CustomerFigure>(look)),
      bubbleHint(
          node.AddChild("wish", {0, node.size.y / 2 + 110}, {270, 180}).Add<ShopGame::BubbleHint>(ui)) {
  Trigger& feet = node.AddChild("feet", {0, 0}, {10, 10}).Add<Trigger>();
  for (const char* line : {lines::kWait, lines::kBuy, lines::kPay, lines::kDestroy}) feet.Watch(line);
  feet.entered.Connect(*this, [this](Trigger& line) { Cross(line.tag); });
  figure.Walk();
  bubbleHint.Show(wish);
  // The lambda needs this->node, as the bare name would mean the constructor's parameter, which it
  // does not capture.
  EveryFrame([this] {
    if (moveState) this->node.position.x -= speed * kFrameTime;
  });
}

void UICustomer::SetState(State state) {
  currentState = state;
  moveState = true;
  figure.Walk();
}

void UICustomer::Stop() {
  moveState = false;
  figure.Stand(CustomerFigure::Pose::Smile);
}

void UICustomer::Cross(const std::string& line) {
  // The state is kept here: a customer at the counter stands still until SetGoOut.
  if (line == lines::kBuy && (currentState == State::Move || currentState == State::MoveAfterWait)) {
    Stop();
  } else if (line == lines::kWait && currentState == State::Move && !moveTwoSeatFlag) {
    // Skipped for a customer sent straight to the counter, and for one that has waited before.
    Stop();
    currentState = State::Wait;
  } else if (line == lines::kPay && currentState == State::GoOut) {
    // Starts a second paying routine beside the one from SetGoOut. Both count in goldCount, so
    // together they still drop no more than ten coins.
    currentState = State::Out;
    StartRoutine(PayGold());
  } else if (line == lines::kDestroy && currentState == State::Out) {
    node.Destroy();
  }
}

void UICustomer::SetGoOut(Expression expressionNum) {
  // Must precede HideHint, which reads the expression stored here.
  bubbleHint.Hide(int(expressionNum));
  bubbleHint.HideHint();
  After(0.2s, [this, expressionNum] {
    SetState(State::GoOut);
    node.SetParent(leavingLayer);
    // These poses come after SetState, whose Walk would otherwise replace them.
    figure.Stand(expressionNum == Expression::OneKindOfToy ? CustomerFigure::Pose::Happy
                                                           : CustomerFigure::Pose::Smile);
    figure.Waddle();
    if (expressionNum == Expression::OneKindOfToy)
      Emit(node, {0, node.size.y / 3}, {.sprites = {"effects/heart"}, .count = 5, .fall = -120});
    StartRoutine(PayGold());
  });
}

Routine UICustomer::PayGold() {
  while (goldCount < kCoins) {
    // Read anew for each coin, so the coins trail behind the walking customer. They hang under the
    // collector's parent and thus outlive the customer.
    const Vec2 middle = node.WorldPosition();
    DropItem::Drop(*collector.node.Parent(), middle - Vec2{0, 100}, middle.y - node.size.y / 2 + 20,
                   collector);
    ++goldCount;
    co_await Wait(0.1s);
  }
}

}  // namespace quillmart
