/*
 * Moves a node with a job that the first impulse starts and that stops once the node comes to rest
 * on its floor.
 */
#include "engine/motion/body.h"

namespace quillmart {
namespace {

constexpr float kBounce = 0.45f;
constexpr float kRestingSpeed = 0.4f;

}  // namespace

void Body::AddImpulse(Vec2 impulse) {
  velocity += impulse;
  if (!flight.IsRunning()) flight = EveryFrame([this] { Fly(); });
}

void Body::Freeze() {
  flight.Stop();
  velocity = {0, 0};
}

void Body::Fly() {
  velocity.y -= kGravity * gravityScale * kFrameTime;
  node.position += velocity * (kWorldUnit * kFrameTime);
  // A rising body is let go, or an impulse given on the floor would be caught at once.
  if (node.position.y > floor || velocity.y > 0) return;
  node.position.y = floor;
  velocity *= Vec2{kBounce, -kBounce};
  // Landing at 0.8 rebounds at 0.36, which is below 0.4, so it stops.
  if (velocity.y < kRestingSpeed) Freeze();
}

}  // namespace quillmart
