#pragma once

#include "engine/scene/node.h"

// The flourishes that every screen shares.
namespace quillmart {

/// Destroys its node after a while.
struct DestroyTime : Component {
  DestroyTime(Node& node, Seconds deadTime) : Component(node) {
    After(deadTime, [&node] { node.Destroy(); });
  }
};

/// Marks an answer as right or wrong.
class Hint : public Component {
 public:
  explicit Hint(Node& node);

  void ShowAnser() { answer.SetActive(true); }
  void ShowWrongAnser() { wrongAnswer.SetActive(true); }

 private:
  Node& answer;
  Node& wrongAnswer;
};

/// A puff of stars: something has just appeared or changed. It removes itself.
Node& ShowBurst(Node& parent, Vec2 at, float scale = 1);
/// Confetti over a wide area, for a celebration. It removes itself.
Node& ShowConfetti(Node& parent, Vec2 at);
/// A golden sunburst, to put behind a reward.
Node& AddRays(Node& parent, Vec2 at, float side);
/// The tutorial's finger, tapping from below at the node's own position. It starts inactive.
Node& AddPointer(Node& parent, Vec2 at);
/// Swells the node for a moment, and leaves it at scale 1.
void Pop(Node& node);
/// Fades a picture of a story in or out, a twentieth at a time.
Routine FadeInSteps(Node* node, float alpha);

}  // namespace quillmart
