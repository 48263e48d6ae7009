/*
 * Draws a figure from stacked images and poses it by mood. Each image hangs in a joint placed at
 * the neck or a shoulder, so turning the joint swings the layer about that point. SetMood changes
 * face and posture together, while the Blinking routine briefly swaps the features and leaves the
 * posture alone.
 */
#include "shell/ui/doll.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

// In the sprites' own units, from their top left.
constexpr Vec2 kSpriteSize{512, 640};
constexpr Vec2 kNeck{256, 360};
constexpr Vec2 kShoulder{204, 392};

struct Posture {
  const char* features;
  float armDegrees;
  float headDegrees;
};

/// By `ClerkMood`.
constexpr std::array<Posture, 8> kPostures{{
    {"idle", 0, 0},
    {"limpid", 55, 3},
    {"blink", 0, 0},
    {"crying", -5, -4},
    {"embarrased", 15, -3},
    {"shocking", 60, 0},
    {"laugh", 40, 5},
    {"upset", -5, 0},
}};

}  // namespace

// The order of the layers is the order of stacking, from back hair to face. `features` hangs in
// the face's node, so `faceImage` must be declared, and thus built, before it.
Doll::Doll(Node& node, int avatarType)
    : Component(node),
      backHairImage(AddLayer("back_hair", kNeck)),
      shoes(AddLayer("shoes", kNeck)),
      cloth(AddLayer("cloth", kNeck)),
      leftArm(AddLayer("left_arm", kShoulder)),
      rightArm(AddLayer("right_arm", kShoulder, true)),
      faceImage(AddLayer("face", kNeck)),
      features(AddImage(faceImage.node, "features", "", {0, 0}, node.size)) {
  Undress(avatarType);
  StartRoutine(Blinking());
}

/// The image hangs in a joint, which is what turns.
Image& Doll::AddLayer(std::string name, Vec2 pivot, bool mirrored) {
  // Turns the pivot into an offset from the node's centre, at the node's scale. In a 600 by 750
  // node the neck is at (0, -40) in sprite units and at (0, -46.875) here.
  const Vec2 at = FromTopLeft(pivot, kSpriteSize) * node.size / kSpriteSize;
  Node& joint = node.AddChild("joint", {mirrored ? -at.x : at.x, at.y});
  joint.scale.x = mirrored ? -1 : 1;
  // The offset of -at cancels the joint's own, so at rest each image covers the whole node. It
  // holds for a mirrored joint too, as its x offset and its scale are both flipped.
  return AddImage(joint, std::move(name), "", -at, node.size);
}

void Doll::Undress(int avatarType) {
  set = avatarType == 1 ? "boy" : "girl";
  const auto base = [this](const char* layer) { return fmt::format("doll/{}/0/{}", set, layer); };
  backHairImage.sprite = base("back_hair");
  shoes.sprite = base("leg");
  cloth.sprite = base("cloth");
  leftArm.sprite = rightArm.sprite = base("arm");
  faceImage.sprite = base("face");
  // The mood is kept, but the features' path contains the set and has to be built again.
  ShowFeatures(mood);
}

void Doll::SetMood(ClerkMood value) {
  mood = value;
  ShowFeatures(mood);
  const Posture& posture = kPostures[size_t(mood)];
  const auto turn = [](Image& layer, float degrees) {
    tween::Rotate(*layer.node.Parent(), degrees, 0.25s).Eased(Ease::OutBack);
  };
  // Opposite signs move the arms as mirror images: Limpid turns them by -55 and 55 degrees.
  turn(leftArm, -posture.armDegrees);
  turn(rightArm, posture.armDegrees);
  turn(backHairImage, posture.headDegrees);
  turn(faceImage, posture.headDegrees);
}

void Doll::ShowFeatures(ClerkMood shown) {
  features.sprite = fmt::format("doll/{}/mood/{}", set, kPostures[size_t(shown)].features);
}

Routine Doll::Blinking() {
  for (;;) {
    co_await Wait(Seconds(node.world.effectsRandom.Between(2.5f, 5)));
    // Other moods keep their own eyes, so this round is skipped and a new wait begins.
    if (mood != ClerkMood::Idle) continue;
    ShowFeatures(ClerkMood::Blink);
    co_await Wait(0.12s);
    // Shows the current mood rather than Idle, since SetMood may have run during the blink.
    ShowFeatures(mood);
  }
}

}  // namespace quillmart
