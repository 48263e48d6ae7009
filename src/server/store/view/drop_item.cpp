/*
 * Sends coins on a hop, a rest and a flight into a piggy bank. Each coin steers itself by a
 * routine, but the bank ends it: the trigger in its belly recognises the coin by its tag, reports
 * it and destroys it. The coin's own trigger is on from the start of the flight.
 */
#include "server/store/view/drop_item.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "shell/ui/widgets.h"
#include "store/order_box/toy_box.h"

namespace quillmart {
namespace {

constexpr const char* kCoinTag = "DropItem";
constexpr float kCoinSide = 84;

}  // namespace

DropItemCollector::DropItemCollector(Node& node, Ui& ui)
    : Component(node),
      mask(node.AddChild("arriving_coins")),
      bank(AddImage(node, "piggy_bank", "props/piggy_bank", {0, 0}, node.size).node) {
  Trigger& belly = node.AddChild("belly", {0, -20}, {40, 20}).Add<Trigger>();
  belly.Watch(kCoinTag);
  belly.entered.Connect(*this, [this, &ui](Trigger& coin) {
    ui.effects.PlaySound(EffectType::GoldGetEffect);
    coinCollected.Emit();
    // Coins can arrive faster than the 0.6 s a shake takes; those that come during one are
    // swallowed without starting another.
    if (!isShake) StartRoutine(Shake());
    coin.node.Destroy();
  });
}

Routine DropItemCollector::Shake() {
  constexpr Seconds time = 0.2s;
  isShake = true;
  // First left and squashed to 0.95 of the height, then right and stretched to 1.05.
  for (const float side : {-1.f, 1.f}) {
    tween::MoveX(bank, 10 * side, time).Eased(Ease::Shake);
    tween::Scale(bank, {1, 1 + 0.05f * side}, time);
    co_await Wait(time);
  }
  tween::Scale(bank, 1, time);
  co_await Wait(time);
  bank.position.x = 0;
  isShake = false;
}

DropItem& DropItem::Drop(Node& parent, Vec2 at, float goldTargetPositionY, DropItemCollector& collector) {
  return AddImage(parent, "coin", "icons/coin", parent.ToLocal(at), Vec2{kCoinSide})
      .node.Add<DropItem>(goldTargetPositionY, collector);
}

DropItem::DropItem(Node& node, float goldTargetPositionY, DropItemCollector& collector)
    : Component(node), dropItemCollector(collector), trigger(node.Add<Trigger>(kCoinTag)) {
  // Off while the coin hops and rests, so that the bank cannot take it before it flies.
  trigger.enabled = false;
  StartRoutine(Travel(goldTargetPositionY));
}

Routine DropItem::Travel(float goldTargetPositionY) {
  constexpr Seconds kHop{1.0 / 6};
  const Vec2 start = node.WorldPosition();
  // The curve bends towards a point 0.4 × 84 = 33.6 above the start, and the coin lands up to a
  // quarter of its size, 21, to either side.
  const Vec2 center = start + Vec2{0, 0.4f * node.size.y};
  const Vec2 landing{start.x + node.world.effectsRandom.Between(-0.25f, 0.25f) * node.size.x,
                     goldTargetPositionY};
  tween::Run(node, kHop,
             [=, this](float t) { node.SetWorldPosition(Util::Bezier3(start, center, landing, t)); });
  // The wait begins together with the hop of 1/6 s, so the coin lies still for about 5/6 s.
  co_await Wait(1s);

  const Vec2 p0 = node.WorldPosition();
  const Vec2 p1 = p0 + Vec2{0, 30};
  const Vec2 p2{(start.x + landing.x) / 2, start.y + landing.y / 2};
  const Vec2 p3 = dropItemCollector.node.WorldPosition() + Vec2{0, 100};
  trigger.enabled = true;
  tween::Run(node, 1s, [=, this](float t) {
    node.SetWorldPosition(ShopGame::ToyBox::GetPointOnBezierCurve(p0, p1, p2, p3, t));
  });
  // One step longer than the flight, so that the tween no longer sets the position when the coin
  // changes its parent.
  co_await Wait(1s + kStep);

  // Inside the mask the coin passes behind the bank. It falls 150, from 100 above the collector to
  // 50 below, and so crosses the belly at 20 below.
  node.SetParent(dropItemCollector.mask);
  tween::MoveY(node, node.position.y - 150, 0.1s);
}

}  // namespace quillmart
