/*
 * Runs the cartons that carry toys between board and town. A toy held over a carton makes it shake
 * and has its flag set; swallowing turns off the toy's input, animates it into the carton and then
 * calls the hand-over.
 */
#include "research/town/toy_boxes.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr Vec2 kCartonSize{340, 340};
constexpr Vec2 moveInBoxAniStartPosition{0, 110};
constexpr Vec2 moveInBoxEndPositon{0, -70};
constexpr float smallScale = 0.4f;
constexpr Seconds kShakeStep = 0.08s;
constexpr float kShakeWidth = 10;
constexpr float kShakeSquash = 0.05f;

}  // namespace

ToyMovingBox::ToyMovingBox(Node& node, Ui& ui, TextId caption, bool StoreResearchToy::*overFlag)
    : Component(node),
      carton(AddImage(node, "carton", "props/packing_back", {0, 0}, kCartonSize).node),
      inside(carton.AddChild("inside")) {
  node.size = kCartonSize * 0.8f;
  // Added after `inside`, so a toy moved into `inside` is drawn between the carton's back and its
  // front.
  AddImage(carton, "front", "props/packing_1", {0, 0}, kCartonSize);
  AddLabel(ui, node, "caption", caption, {0, -170}, {300, 64}, theme::kButtonText.Sized(50));

  Trigger& area = node.Add<Trigger>();
  area.Watch(StoreResearchToy::kTag);
  const auto mark = [overFlag](Trigger& other, bool value) {
    if (auto* toy = other.node.Get<StoreResearchToy>()) toy->*overFlag = value;
  };
  area.entered.Connect(*this, [this, mark](Trigger& other) {
    Shake();
    mark(other, true);
  });
  area.exited.Connect(*this, [mark](Trigger& other) { mark(other, false); });
}

void ToyMovingBox::Shake() {
  // A second toy, or the same one coming back, does not restart a running shake.
  if (!shaking.IsRunning()) shaking = StartRoutine(Shaking());
}

Routine ToyMovingBox::Shaking() {
  // First to x = -10 at 0.95 of the height, then to x = 10 at 1.05.
  for (const float side : {-1.f, 1.f}) {
    tween::MoveX(carton, side * kShakeWidth, kShakeStep).Eased(Ease::Shake);
    tween::Scale(carton, Vec2{1, 1 + side * kShakeSquash}, kShakeStep).Eased(Ease::Shake);
    co_await Wait(kShakeStep);
  }
  tween::Scale(carton, 1, kShakeStep);
  co_await Wait(kShakeStep);
  carton.position.x = 0;
}

void ToyMovingBox::Swallow(StoreResearchToy& toy, Action handOver) {
  toy.drag.DragStop();
  StartRoutine(Swallowing(toy, std::move(handOver)));
}

// The handle becomes empty if the toy is destroyed during a wait, so it is checked after each one;
// `handOver` holds a plain reference to the toy. The toy is left at scale 0.4 with its input off,
// and the receiver has to undo both, as `Adopt` and `ReturnToy` do.
Routine ToyMovingBox::Swallowing(Handle<StoreResearchToy> toy, Action handOver) {
  tween::Scale(toy->node, smallScale, 0.3s);
  tween::MoveToWorld(toy->node, node.WorldPosition() + moveInBoxAniStartPosition, 0.25s);
  co_await Wait(0.4s);
  if (!toy) co_return;
  toy->node.SetParent(inside);
  tween::Move(toy->node, moveInBoxEndPositon, 0.5s);
  co_await Wait(0.5s);
  if (toy) handOver();
}

}  // namespace quillmart
