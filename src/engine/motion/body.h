#pragma once

#include <limits>

#include "engine/scene/node.h"

namespace quillmart {

/// Lets a node be thrown: it flies, falls and bounces on its floor. Speeds are in world units a second.
class Body : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  using Component::Component;

  void AddImpulse(Vec2 impulse);
  /// Stops where it is, until the next impulse.
  void Freeze();

  float gravityScale = 1;
  /// The local y at which it lands.
  float floor = -std::numeric_limits<float>::infinity();

 private:
  void Fly();

  Vec2 velocity{0, 0};
  Job flight;
};

}  // namespace quillmart
