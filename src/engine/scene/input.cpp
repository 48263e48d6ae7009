/*
 * Finds the touchable under a point and turns presses, moves, releases and scrolls into its
 * signals. From press to release it remembers both where the touch landed and which touchable
 * holds it, since a long enough drag can pass the touch to an ancestor. Handlers may destroy
 * touchables, so the holder is checked again after a signal before it is used.
 */
#include "engine/scene/input.h"

#include <ranges>

namespace quillmart {
namespace {

constexpr float kDragThreshold = 36;

/// Walks front to back until something lies right under the point.
struct HitSearch {
  Vec2 point;
  Touchable* exact = nullptr;
  Touchable* near = nullptr;

  void Visit(const Node& node, const Transform& parentTransform) {
    // A scale of zero cannot be undone, so there would be no local point to test.
    if (!node.IsActive() || !node.blocksTouches || node.scale.x == 0 || node.scale.y == 0) return;
    const Transform transform = parentTransform * node.LocalTransform();
    const Vec2 local = transform.Unapply(point);
    const bool inside = node.LocalRect().Contains(local);
    // Children reaching outside a clipping node are cut off there, so they cannot be hit either.
    if (node.clips && !inside) return;
    for (const auto& child : node.Children() | std::views::reverse) {
      Visit(*child, transform);
      if (exact) return;
    }
    if (!node.touchable) return;
    if (inside) {
      exact = node.touchable;
    } else if (!near &&
               Rect::Around({0, 0}, glm::max(node.size, node.touchable->leastSize)).Contains(local)) {
      near = node.touchable;
    }
  }
};

}  // namespace

bool Touchable::IsEnabled() const {
  for (const Node* group = &node; group; group = group->Parent()) {
    if (!group->interactable) return false;
  }
  return interactable && node.IsActiveInScene();
}

bool Touchable::Responds() const {
  return IsEnabled() && (tapped.HasHandlers() || pressed.HasHandlers() || dragged.HasHandlers());
}

Touchable* Input::HitTest(Vec2 point) const {
  if (!CanvasRect().Contains(point)) return nullptr;
  HitSearch search{point};
  search.Visit(root, {});
  // A near miss on a small button wins over an exact hit on a touchable without a least size, such
  // as a large area behind it, but not over another button hit exactly.
  const bool exactIsButton = search.exact && search.exact->leastSize != Vec2{0, 0};
  return search.near && !exactIsButton ? search.near : search.exact;
}

void Input::Dispatch() {
  // The queue is emptied first, so whatever the handlers add waits for the next Dispatch.
  for (const Action& event : std::exchange(queue, {})) event();
}

void Input::OnPress(Vec2 point) {
  // A press can arrive while another is still held. The old holder gets its release first, so each
  // pressed is paired with a released.
  if (held) std::exchange(held, {})->released.Emit(touch);
  touch = {point, point};
  landedOn = HitTest(point);
  // landedOn stays set even when it is disabled, so a drag that starts on a disabled button can
  // still scroll the list around it.
  if (!landedOn || !landedOn->IsEnabled()) return;
  held = landedOn;
  overHeld = true;
  held->pressed.Emit(touch);
}

void Input::OnMove(Vec2 point) {
  if (point == touch.point) return;
  touch.point = point;
  if (landedOn && glm::distance(point, touch.start) > kDragThreshold) HandOverDrag();
  if (held) held->dragged.Emit(touch);
  // Signals go out only when the point crosses the holder's edge, not on every move.
  if (!held || overHeld == (HitTest(point) == held.Get())) return;
  overHeld = !overHeld;
  (overHeld ? held->entered : held->exited).Emit();
}

void Input::HandOverDrag() {
  // Clearing landedOn makes this decision once per touch, whatever its outcome.
  const Touchable& first = *std::exchange(landedOn, {});
  if (first.dragged.HasHandlers()) return;
  for (const Node* node = first.node.Parent(); node; node = node->Parent()) {
    if (!node->touchable || !node->touchable->takesOverDrags || !node->touchable->IsEnabled()) continue;
    if (const Handle<Touchable> before = std::exchange(held, node->touchable)) before->released.Emit(touch);
    // The old holder's release handler may have destroyed the new one, hence the second look.
    if (held) held->pressed.Emit(touch);
    return;
  }
}

void Input::OnRelease(Vec2 point) {
  OnMove(point);
  landedOn = {};
  const Handle<Touchable> target = std::exchange(held, {});
  if (!target) return;
  // This is tested before the release signal, whose handlers may move or remove things under the
  // point.
  const bool isTap = HitTest(point) == target.Get();
  target->released.Emit(touch);
  if (isTap && target && target->IsEnabled()) target->tapped.Emit();
}

void Input::OnScroll(Vec2 point, float notches) {
  const Touchable* under = HitTest(point);
  // The nearest enabled ancestor that listens for scrolling gets the notches, so a button inside a
  // list does not block them.
  for (const Node* node = under ? &under->node : nullptr; node; node = node->Parent()) {
    if (node->touchable && node->touchable->scrolled.HasHandlers() && node->touchable->IsEnabled()) {
      return node->touchable->scrolled.Emit(notches);
    }
  }
}

}  // namespace quillmart
