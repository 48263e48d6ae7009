/*
 * Packs one order: KeepToy counts a toy against the wishes and lets TakeIn carry it into the
 * carton, and DeliveryBox starts closing and serving once nothing is missing. Move is the other
 * way out, a flight along a curve instead of a jump. Both ways claim isDelivery first, so a box
 * leaves once, and both go through ServeCustomer and end by destroying the node. Set the wish list
 * before toys come in, since an empty one counts as complete.
 */
#include "store/order_box/toy_box.h"

#include "engine/motion/tween.h"
#include "research/toy/store_research_toy.h"
#include "store/customers/store_ui_customer.h"

namespace quillmart::ShopGame {
namespace {

constexpr int kFrames = 6;
constexpr Seconds kShakeStep = 0.08s;
constexpr float kShakeReach = 25;
constexpr float kSmallScale = 0.4f;
constexpr float kCurveSpeed = 1.3f;

// Sprites are numbered from 1: index 0 is props/packing_1 and index 5 is props/packing_6, the
// closed carton.
std::string Frame(int index) { return fmt::format("props/packing_{}", index + 1); }

Node& AddCarton(Node& box) { return AddImage(box, "carton", "props/packing_back", {0, 0}, box.size).node; }

}  // namespace

ToyBox::ToyBox(Node& node)
    : Component(node),
      carton(AddCarton(node)),
      inside(carton.AddChild("inside")),
      image(AddImage(carton, "front", Frame(0), {0, 0}, node.size)),
      missingText(
          AddText(carton, "missing_count", node.size * Vec2{0, -0.22f}, {100, 70}, theme::kButtonText)) {
  After(0.3s, [this] { spriteSwitch = true; });
}

// Takes five steps of 0.1s from the first frame. The switch is tested again after each wait, so
// BoxingEnd stops it on the frame it has reached, and a start before the switch is on ends at
// once.
Routine ToyBox::Boxing() {
  while (spriteSwitch && spriteIndex + 1 < kFrames) {
    image.sprite = Frame(++spriteIndex);
    co_await Wait(0.1s);
  }
}

void ToyBox::ShowClosed() { image.sprite = Frame(spriteIndex = kFrames - 1); }

void ToyBox::Shake() {
  if (!isDelivery && !isShake) StartRoutine(Shaking());
}

Routine ToyBox::Shaking() {
  isShake = true;
  for (const float side : {-1.f, 1.f}) {
    tween::MoveX(carton, side * kShakeReach, kShakeStep).Eased(Ease::Shake);
    tween::Scale(carton, {1, 1 + side * 0.05f}, kShakeStep);
    co_await Wait(kShakeStep);
  }
  tween::Scale(carton, 1, kShakeStep);
  co_await Wait(kShakeStep);
  carton.position.x = 0;
  isShake = false;
}

void ToyBox::SetCustomer(StoreUICustomer& customer) { storeUiCustomer = customer; }

void ToyBox::SetWishList(WishList wishes) {
  wishList = std::move(wishes);
  spareOrderCountList.clear();
  for (const StoreCustomerWishList& wish : wishList) spareOrderCountList.push_back(wish.toyCount);
  ShowMissingCount();
}

int ToyBox::MissingCount() const {
  int missing = 0;
  // Surplus toys push a count below zero, and the clamp keeps them from making up for another
  // wish: counts of -1 and 1 still miss 1, not 0.
  for (const int count : spareOrderCountList) missing += std::max(count, 0);
  return missing;
}

void ToyBox::ShowMissingCount() {
  missingText.text = MissingCount() > 0 ? std::to_string(MissingCount()) : "";
}

void ToyBox::KeepToy(StoreResearchToy& toy) {
  // The comparison counts as 1 or 0, so a toy that matches no wish changes no count.
  for (size_t i = 0; i < wishList.size(); ++i) spareOrderCountList[i] -= wishList[i].toyID == toy.Id();
  ShowMissingCount();
  if (MissingCount() == 0 && storeUiCustomer) storeUiCustomer->Lock();
  toyList.emplace_back(toy);
  toy.drag.DragStop();
  StartRoutine(TakeIn(toy));
}

Routine ToyBox::TakeIn(Handle<StoreResearchToy> toy) {
  tween::Scale(toy->node, kSmallScale, 0.2s);
  tween::MoveToWorld(toy->node, node.WorldTransform().Apply({0, node.size.y * 0.45f}), 0.15s);
  co_await Wait(0.3s);
  // Tested again because the toy may have been destroyed during the wait.
  if (!toy) co_return;
  toy->node.SetParent(inside);
  tween::Move(toy->node, {0, node.size.y * -0.15f}, 0.3s).Then(Guard([toy] { toy->node.SetActive(false); }));
  DeliveryBox();
}

void ToyBox::DeliveryBox() {
  // KeepToy has already lowered the counts, so of several toys in the air the first to land can
  // start the delivery, and the exchange turns the later ones away. While something is missing,
  // the flag stays untouched.
  if (MissingCount() > 0 || std::exchange(isDelivery, true)) return;
  // Closing takes 0.5s from here, so a box that starts open is shut before it jumps at 2s.
  After(1s, [this] { StartBoxing(); });
  After(2s, [this] { SetTargetPosition(); });
}

void ToyBox::SetTargetPosition() {
  const Vec2 target = storeUiCustomer ? storeUiCustomer->figure.node.WorldPosition() : node.WorldPosition();
  ServeCustomer();
  tween::Jump(node, target, 0.15f, 0.4s).Then([this] {
    tween::Scale(node, 0, 0.1s).Then([this] { node.Destroy(); });
  });
}

void ToyBox::ServeCustomer() {
  // The list is emptied before the listeners run, so a later RetunKeepToy finds nothing to give
  // back.
  toysDelivered.Emit(std::exchange(toyList, {}));
  if (storeUiCustomer) storeUiCustomer->UserControllShopping();
}

void ToyBox::RetunKeepToy() {
  for (const Handle<StoreResearchToy>& toy : std::exchange(toyList, {})) {
    if (toy) toy->ReturnToy();
  }
}

void ToyBox::Move(Vec2 p1, Vec2 p2, Vec2 p3) {
  if (std::exchange(isDelivery, true)) return;
  tween::StopAll(node);
  StartRoutine(Fly({node.position, p1, p2, p3}));
}

Routine ToyBox::Fly(std::array<Vec2, 4> curve) {
  for (float t = 0; t < 1;) {
    // The cap makes the last step land exactly on the end point and ends the loop.
    t = std::min(t + kCurveSpeed * kFrameTime, 1.f);
    node.position = GetPointOnBezierCurve(curve[0], curve[1], curve[2], curve[3], t);
    co_await Wait(0.01s);
  }
  ServeCustomer();
  node.Destroy();
}

Vec2 ToyBox::GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  // Blending two quadratic curves gives the cubic one. Along one axis, points 0, 0, 1, 1 at t =
  // 0.5 give 0.25 and 0.75, and so 0.5.
  return glm::mix(Util::Bezier3(p0, p1, p2, t), Util::Bezier3(p1, p2, p3, t), t);
}

}  // namespace quillmart::ShopGame
