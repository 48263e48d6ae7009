/*
 * Supplies small visual effects that screens attach to their own nodes. Bursts and confetti are
 * particle emitters set up with a shared palette. The tutorial hand starts and stops its movement
 * as it becomes visible or hidden, and Pop and FadeInSteps change a node that already exists.
 */
#include "shell/ui/effects.h"

#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

const std::vector<Color> kPartyColors{theme::kSun.base, theme::kCoral.base, theme::kSky.shade,
                                      theme::kMint.shade, theme::kLilac.base};

/// Taps only while it can be seen, so that idle pointers cost nothing.
class TappingHand : public Component {
 public:
  using Component::Component;

 private:
  void OnEnable() override {
    // Hiding stops the hand at any height, so each showing starts again from the low end. It then
    // taps over 45 units, from -120 to -165.
    node.position = {23, -120};
    tween::MoveY(node, -165, 0.4s).Eased(Ease::InOutSine).BackAndForth();
  }
  void OnDisable() override { tween::StopAll(node); }
};

}  // namespace

Hint::Hint(Node& node)
    : Component(node),
      answer(AddImage(node, "answer", "icons/mood_smile", {-70, 0}, {128, 128}).node),
      wrongAnswer(AddImage(node, "wrong_answer", "icons/mood_angry", {70, 0}, {128, 128}).node) {
  // Both marks exist from the start, and showing one is a matter of activating it.
  answer.SetActive(false);
  wrongAnswer.SetActive(false);
}

Node& ShowBurst(Node& parent, Vec2 at, float scale) {
  return Emit(parent, at,
              {.sprites = {"effects/sparkle", "effects/star"},
               .tints = kPartyColors,
               .size = 64 * std::sqrt(scale),
               .reach = 180 * scale});
}

Node& ShowConfetti(Node& parent, Vec2 at) {
  return Emit(parent, at,
              {.sprites = {"effects/confetti", "effects/star", "effects/sparkle"},
               .tints = kPartyColors,
               .count = 36,
               .size = 72,
               .reach = 800,
               .fall = 500,
               .length = 1.8s});
}

Node& AddRays(Node& parent, Vec2 at, float side) {
  Image& rays = AddImage(parent, "rays", "effects/rays", at, Vec2{side});
  rays.tint = theme::kSun.base;
  return rays.node;
}

Node& AddPointer(Node& parent, Vec2 at) {
  // The hand is a child because its tween drives its position; the outer node stays free for the
  // caller to place.
  Node& pointer = parent.AddChild("pointer", at, {2, 2});
  AddImage(pointer, "hand", "icons/hand", {0, 0}, {210, 210}).node.Add<TappingHand>();
  pointer.SetActive(false);
  return pointer;
}

Routine FadeInSteps(Node* node, float alpha) {
  constexpr float kStep = 0.05f;
  // Stops within half a step, or a target between steps would be passed back and forth for ever.
  // From 1 to 0.97, one step gives 0.95, which is near enough, and the last line sets 0.97
  // exactly.
  while (std::abs(alpha - node->alpha) > kStep / 2) {
    node->alpha = std::clamp(node->alpha + (alpha > node->alpha ? kStep : -kStep), 0.f, 1.f);
    co_await Wait(0.01s);
  }
  node->alpha = alpha;
}

void Pop(Node& node) {
  tween::Scale(node, 1.2f, 0.08s).Eased(Ease::OutQuad);
  // Delayed by the length of the swelling, so that the two tweens follow each other instead of
  // competing for the scale.
  tween::Scale(node, 1, 0.12s).Delayed(0.08s);
}

}  // namespace quillmart
