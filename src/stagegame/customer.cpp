/*
 * Walks a customer in, counts down their patience, takes a toy and pays for it in coins, then
 * walks them out. The owner moves the customer and grants the turn; the countdown starts only once
 * a walk has ended with the turn granted. Running out of patience and finishing the payment both
 * lead to GetOut, which emits leaving before the walk out and gone just before the node is
 * destroyed.
 */
#include "stagegame/customer.h"

#include "data/streaming_assets_image_loder.h"
#include "engine/motion/tween.h"
#include "server/store/view/drop_item.h"
#include "shell/ui/effects.h"
#include "store/customers/customer_figure.h"

namespace quillmart {
namespace {

constexpr int kResourceKey = 5;
constexpr float kSeatDistance = 400;
constexpr Seconds oneSeatMoveWaitTime = 0.5s;
constexpr Seconds remainTime = 10s;
constexpr int kCoins = 10;

}  // namespace

Customer::Customer(Node& node, const Surroundings& surroundings)
    : Component(node),
      surroundings(surroundings),
      _dtCustomerResource(surroundings.ui.dt.tables.dicCustomerResource.At(kResourceKey)),
      image(AddImage(node, "figure", CustomerFigure::Sprite(_dtCustomerResource.type), {0, 0}, node.size)),
      remaintimeSlider(AddBar(node, "patience", {20, node.size.y / 2 + 30}, {260, 52}, theme::kMint)),
      seatX(node.position.x) {
  AddIcon(remaintimeSlider.node, "icons/clock", {-150, 0}, 84);
  remaintimeSlider.SetMaxValue(StepsIn(remainTime));
  remaintimeSlider.SetValue(remaintimeSlider.MaxValue());
  remaintimeSlider.node.SetActive(false);
  surroundings.spriteLoader.SetItemData(
      image, [this](const std::string& sprite) { image.sprite = sprite; }, _dtCustomerResource.imageName);
}

void Customer::MoveUp(int seats) {
  Walk(-seats);
  After(seats * oneSeatMoveWaitTime, [this] {
    // The turn is checked after the walk, so it may be granted after MoveUp is called. A customer
    // sent on before the first walk has ended gets two of these callbacks, and the check on
    // patience keeps the second from starting another countdown.
    if (isCustomerTurn && !isPaying && !patience.IsRunning()) patience = StartRoutine(RemainCount());
  });
}

// Negative seats lead in and positive ones out: from an entrance at x 1250, two seats in end at
// 450, and Walk(2) leads back to 1250.
void Customer::Walk(int seats) {
  // From seat to seat, not from where the customer is: a walk may begin before the last has ended.
  seatX += seats * kSeatDistance;
  tween::MoveX(node, seatX, std::abs(seats) * oneSeatMoveWaitTime);
  bobbing.Stop();
  bobbing = StartRoutine(Bob(std::abs(seats)));
}

// Each play is a rise and a fall of 0.25 s apiece, so the bobbing lasts as long as the walk: two
// seats make four halves, or 1 s.
Routine Customer::Bob(int plays) {
  for (int half = 0; half < 2 * plays; ++half) {
    tween::MoveY(image.node, half % 2 ? 0 : node.size.y / 16, oneSeatMoveWaitTime / 2);
    co_await Wait(oneSeatMoveWaitTime / 2);
  }
}

Routine Customer::RemainCount() {
  remaintimeSlider.node.SetActive(!isPaying);
  while (remaintimeSlider.Value() > 0) {
    remaintimeSlider.SetValue(remaintimeSlider.Value() - 1);
    co_await Wait(0.01s);
  }
  GetOut();
}

bool Customer::GetToyProduct(const DtToy& toy) {
  if (!isCustomerTurn || getOutFlag || isPaying) return false;
  isPaying = true;
  remaintimeSlider.node.SetActive(false);
  image.sprite = CustomerFigure::Sprite(_dtCustomerResource.type, CustomerFigure::Pose::Happy);
  Pop(AddImage(image.node, "bought_toy", surroundings.ui.ToySprite(toy.Id), {-110, -70}, {150, 150}).node);
  paid.Emit();
  StartRoutine(PayGold());
  return true;
}

Routine Customer::PayGold() {
  for (int coin = 0; coin < kCoins; ++coin) {
    const Vec2 middle = node.WorldPosition();
    DropItemCollector& collector = surroundings.dropItemCollector;
    DropItem::Drop(*collector.node.Parent(), middle + Vec2{0, 150}, collector.node.WorldRect().min.y + 30,
                   collector);
    co_await Wait(0.1s);
  }
  GetOut();
}

void Customer::GetOut() {
  if (std::exchange(getOutFlag, true)) return;
  patience.Stop();
  remaintimeSlider.node.SetActive(false);
  if (!isPaying) image.sprite = CustomerFigure::Sprite(_dtCustomerResource.type, CustomerFigure::Pose::Angry);
  image.node.scale.x = -1;
  node.SendToBack();
  leaving.Emit();
  Walk(2);
  // The walk over two seats takes 1 s, so it is over before the node goes.
  After(1.1s, [this] {
    gone.Emit();
    node.Destroy();
  });
}

}  // namespace quillmart
