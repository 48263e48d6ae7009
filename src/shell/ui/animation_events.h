#pragma once

#include "engine/motion/animator.h"

// Things for the events of an animation clip to do.
namespace quillmart {

/// Puts the animator of its node, which must be there first, back to rest.
class AnimCon : public Component {
 public:
  explicit AnimCon(Node& node) : Component(node), animator(*node.Get<Animator>()) {}

  void InitState() { animator.SetState(0); }

 private:
  Animator& animator;
};

/// Takes its node off the screen for good.
struct AnimObj : Component {
  using Component::Component;

  void Destroy() {
    node.SetActive(false);
    node.Destroy();
  }
};

}  // namespace quillmart
