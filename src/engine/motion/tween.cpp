/*
 * Changes a node's values over time with tasks that the world's scheduler advances step by step.
 * Each tween hands over a function that is called when it really begins, after any delay, and that
 * answers with the pose to call on every step. The tweens of one node share its claims: the latest
 * to begin owns the properties it changes, and a generation counter ends them all at once. Tween
 * handles reach their task through a weak pointer to set its options.
 */
#include "engine/motion/tween.h"

#include <tweeny/easing.h>

#include <numbers>

#include "engine/scene/world.h"

namespace quillmart {
namespace {

using Pose = std::function<void(float)>;

/// Bits, in the order of `Node::TweenClaims::properties`.
enum Property { kNothing = 0, kX = 1, kY = 2, kPosition = kX | kY, kScale = 4, kRotation = 8, kAlpha = 16 };

float Curve(Ease ease, float t) {
  using Easing = tweeny::easing;
  switch (ease) {
    case Ease::InQuad:
      return Easing::quadraticInEasing::run(t, 0.f, 1.f);
    case Ease::OutQuad:
      return Easing::quadraticOutEasing::run(t, 0.f, 1.f);
    case Ease::InOutQuad:
      return Easing::quadraticInOutEasing::run(t, 0.f, 1.f);
    case Ease::InOutSine:
      return Easing::sinusoidalInOutEasing::run(t, 0.f, 1.f);
    case Ease::InBack:
      return Easing::backInEasing::run(t, 0.f, 1.f);
    case Ease::OutBack:
      return Easing::backOutEasing::run(t, 0.f, 1.f);
    case Ease::InOutBack:
      return Easing::backInOutEasing::run(t, 0.f, 1.f);
    case Ease::OutBounce:
      return Easing::bounceOutEasing::run(t, 0.f, 1.f);
    case Ease::Shake:
      // Two full waves around the straight line, shrinking to nothing at the end. At t = 0.125 the
      // value is already 0.125 + 0.875 = 1, and at 0.375 it is 0.375 - 0.625 = -0.25, behind the
      // start.
      return t + std::sin(t * 4 * std::numbers::pi_v<float>) * (1 - t);
    case Ease::Linear:
      break;
  }
  return t;
}

class TweenTask : public Task {
 public:
  enum class Repeat { Never, FromStart, BackAndForth };

  /// `begin` looks at the node as the tween begins, and answers how to pose it.
  TweenTask(Node& node, Seconds length, int properties, std::function<Pose()> begin)
      : Task(node.GetLife()),
        claims(node.tweenClaims),
        generation(claims.generation),
        steps(StepsIn(length)),
        properties(properties),
        begin(std::move(begin)) {}

  Ease ease = Ease::Linear;
  Clock clock = Clock::Game;
  Repeat repeat = Repeat::Never;
  int delay = 0;
  Action then;

 private:
  std::optional<Pause> Advance() override {
    // StopAll has raised the generation since this tween was made, so it ends without its action.
    if (generation != claims.generation) return std::nullopt;
    // The delay is set to 0 as it is handed out, so it is waited for once. It comes on top of the
    // first pause: a delay of 15 steps puts the first pose on step 16.
    if (delay > 0) return Pause{std::exchange(delay, 0), clock};
    // Beginning only now leaves an earlier tween in charge of its properties during the delay, and
    // takes the starting value it has reached by then.
    if (!pose) Begin();
    ++elapsed;
    const bool ends = repeat == Repeat::Never && elapsed >= steps;
    // Progress falls back to 0 when elapsed reaches steps, so the last step passes 1 itself. That
    // also makes the end value exact under every ease.
    if (HoldsItsProperties()) pose(ends ? 1 : Curve(ease, Progress()));
    if (!ends) return Pause{1, clock};
    // The pose that was just called may have stopped this tween, so this is read before End(), and
    // the action is left out in that case.
    const bool wanted = IsRunning();
    End();
    if (then && wanted) then();
    return std::nullopt;
  }

  void Begin() {
    pose = begin();
    for (size_t i = 0; i < claims.properties.size(); ++i) {
      // The shift picks one bit per entry: kPosition is 3 and claims entries 0 and 1, while kScale
      // is 4 and claims entry 2.
      if (properties >> i & 1) claims.properties[i] = this;
    }
  }

  // Losing one property silences the whole tween: once a MoveX begins, an older Move stops writing
  // y too. A tween made by Run claims nothing, so it is never silenced this way.
  bool HoldsItsProperties() const {
    for (size_t i = 0; i < claims.properties.size(); ++i) {
      if ((properties >> i & 1) && claims.properties[i] != this) return false;
    }
    return true;
  }

  float Progress() const {
    const float along = float(elapsed % steps) / steps;
    // With 10 steps, elapsed 13 gives 0.3 from the start, or 0.7 when going back and forth,
    // because 13 / 10 is odd and marks a way back.
    return repeat == Repeat::BackAndForth && elapsed / steps % 2 ? 1 - along : along;
  }

  Node::TweenClaims& claims;
  int generation;
  int steps;
  // This is wide because looping tweens keep counting without end.
  int64_t elapsed = 0;
  int properties;
  std::function<Pose()> begin;
  Pose pose;
};

Tween Begin(Node& node, Seconds length, int properties, std::function<Pose()> begin) {
  // The first step is a real one, so that a tween can still be put on the real clock while the game is
  // paused.
  const auto task = std::make_shared<TweenTask>(node, length, properties, std::move(begin));
  // A clock set through OnClock is heeded from the first Advance on, and game time with a scale of
  // 0 would never bring that step.
  const bool paused = node.world.scheduler.timeScale == 0;
  return Tween(node.world.scheduler.Add(task, Pause{1, paused ? Clock::Real : Clock::Game}));
}

template <class Value>
Tween Towards(Node& node, Value& value, Value to, Seconds length, int properties) {
  return Begin(node, length, properties, [&value, to]() -> Pose {
    // The inner function is made when the tween begins, so from holds the value of that moment,
    // not the one at the call.
    return [&value, from = value, to](float t) { value = from * (1 - t) + to * t; };
  });
}

Vec2 InParent(const Node& node, Vec2 point) { return node.Parent() ? node.Parent()->ToLocal(point) : point; }

template <class Change>
void Adjust(const std::weak_ptr<Task>& task, Change change) {
  // Options set after the task has gone are dropped silently. The cast is unchecked, so the job
  // inside a Tween must have come from Begin.
  if (const auto held = task.lock()) change(static_cast<TweenTask&>(*held));
}

}  // namespace

Tween Tween::Eased(Ease ease) {
  Adjust(task, [&](TweenTask& tween) { tween.ease = ease; });
  return *this;
}

Tween Tween::Delayed(Seconds delay) {
  Adjust(task, [&](TweenTask& tween) { tween.delay = delay > 0s ? StepsIn(delay) : 0; });
  return *this;
}

Tween Tween::OnClock(Clock clock) {
  Adjust(task, [&](TweenTask& tween) { tween.clock = clock; });
  return *this;
}

// A second call replaces the first action. On a looping tween the action never runs, as no step of
// it counts as the last.
Tween Tween::Then(Action action) {
  Adjust(task, [&](TweenTask& tween) { tween.then = std::move(action); });
  return *this;
}

Tween Tween::Looped() {
  Adjust(task, [](TweenTask& tween) { tween.repeat = TweenTask::Repeat::FromStart; });
  return *this;
}

Tween Tween::BackAndForth() {
  Adjust(task, [](TweenTask& tween) { tween.repeat = TweenTask::Repeat::BackAndForth; });
  return *this;
}

namespace tween {

Tween Run(Node& node, Seconds length, Pose pose) {
  return Begin(node, length, kNothing, [pose = std::move(pose)] { return pose; });
}

Tween Move(Node& node, Vec2 position, Seconds length) {
  return Towards(node, node.position, position, length, kPosition);
}
Tween MoveX(Node& node, float x, Seconds length) { return Towards(node, node.position.x, x, length, kX); }
Tween MoveY(Node& node, float y, Seconds length) { return Towards(node, node.position.y, y, length, kY); }
Tween Scale(Node& node, Vec2 scale, Seconds length) {
  return Towards(node, node.scale, scale, length, kScale);
}
Tween Rotate(Node& node, float degrees, Seconds length) {
  return Towards(node, node.rotation, degrees, length, kRotation);
}
Tween Fade(Node& node, float alpha, Seconds length) {
  return Towards(node, node.alpha, alpha, length, kAlpha);
}

Tween MoveToWorld(Node& node, Vec2 point, Seconds length) {
  return Move(node, InParent(node, point), length);
}

Tween Jump(Node& node, Vec2 point, float height, Seconds length) {
  return Begin(node, length, kPosition, [&node, to = InParent(node, point), height]() -> Pose {
    return [&node, from = node.position, to, height](float t) {
      // 4t(1 - t) is 0 at both ends, 0.75 a quarter of the way along and 1 in the middle, where
      // the arc has its full height.
      node.position = from * (1 - t) + to * t + Vec2{0, 4 * t * (1 - t) * height * kWorldUnit};
    };
  });
}

Tween Path(Node& node, std::vector<Vec2> points, Seconds length) {
  for (Vec2& point : points) point = InParent(node, point);
  return Begin(node, length, kPosition, [&node, points]() mutable -> Pose {
    // The node's own place is added only as the tween begins, so the first leg starts from
    // wherever it is by then.
    points.insert(points.begin(), node.position);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return [&node, points, total](float t) {
      // The last point is the answer for t = 1, for an ease that overshoots, and for rounding that
      // leaves a little distance over after the final leg.
      node.position = points.back();
      // With legs of 30 and 70, t = 0.5 leaves 50 to walk: the first leg uses up 30, and the node
      // stands 20/70 along the second.
      float left = t * total;
      for (size_t i = 1; i < points.size() && t < 1; ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        // Two equal points in a row make a leg of 0, which must not be divided by.
        if (leg > 0 && left < leg) {
          node.position = glm::mix(points[i - 1], points[i], left / leg);
          return;
        }
        left -= leg;
      }
    };
  });
}

Tween Shake(Node& node, float amount, Seconds length) {
  return Begin(node, length, kPosition, [&node, amount]() -> Pose {
    return [&node, home = node.position, amount](float t) {
      Random& random = node.world.effectsRandom;
      const Vec2 offset =
          Transform::Of({0, 0}, {1, 1}, random.Between(0, 360)).xAxis * random.Between(0, amount);
      // The last step drops the offset, so the node does not stay displaced.
      node.position = t < 1 ? home + offset : home;
    };
  });
}

// Running tweens notice at their next step. Tweens made after this call take the new number and
// are not affected.
void StopAll(Node& node) { ++node.tweenClaims.generation; }

}  // namespace tween
}  // namespace quillmart
