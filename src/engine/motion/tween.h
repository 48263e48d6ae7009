#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace quillmart {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  Shake
};

/// A change over time, set up in one expression:
/// `tween::MoveY(menu, 300, 0.5s).Eased(Ease::OutQuad).Delayed(0.25s).Then([this] { ... })`.
/// It starts from whatever value it finds when it begins, is linear unless eased, and counts game time.
/// When a later tween takes over the same property, the earlier one stops writing but still ends on time.
class Tween : public Job {
 public:
  explicit Tween(Job job) : Job(std::move(job)) {}

  Tween Eased(Ease ease);
  Tween Delayed(Seconds delay);
  Tween OnClock(Clock clock);
  /// The action belongs to the tweened node. If it uses something that may go sooner, `Guard` it.
  Tween Then(Action action);
  /// Goes on for ever: from the start again, or there and back.
  Tween Looped();
  Tween BackAndForth();
};

namespace tween {

/// Calls `pose` with the progress, 0 to 1, on every step.
Tween Run(Node& node, Seconds length, std::function<void(float)> pose);

Tween Move(Node& node, Vec2 position, Seconds length);
Tween MoveX(Node& node, float x, Seconds length);
Tween MoveY(Node& node, float y, Seconds length);
Tween Scale(Node& node, Vec2 scale, Seconds length);
inline Tween Scale(Node& node, float scale, Seconds length) { return Scale(node, Vec2{scale}, length); }
Tween Rotate(Node& node, float degrees, Seconds length);
Tween Fade(Node& node, float alpha, Seconds length);

// These take points of the canvas, and turn them into local ones when they are called.
Tween MoveToWorld(Node& node, Vec2 point, Seconds length);
/// One arc, `height` world units high.
Tween Jump(Node& node, Vec2 point, float height, Seconds length);
/// Straight lines through the points, at an even speed.
Tween Path(Node& node, std::vector<Vec2> points, Seconds length);

/// Trembles within `amount` canvas units, and ends where it began.
Tween Shake(Node& node, float amount, Seconds length);

/// Ends the node's tweens where they are, without their `Then` actions.
void StopAll(Node& node);

}  // namespace tween
}  // namespace quillmart
