/*
 * Shows a customer by swapping the sprite of a child image and lifting that image in step. A
 * single repeating job, `stepping`, drives both gaits, so each change of pose or gait stops it
 * first; otherwise two jobs would fight over the same image.
 */
#include "store/customers/customer_figure.h"

#include <array>

#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr Seconds kStepLength = 0.18s;
constexpr float kBobShare = 0.022f;

// The unsigned cast keeps negative looks in range: -1 becomes 4294967295, which gives look 3,
// where a signed remainder would give -1.
int Wrapped(int look) { return int(unsigned(look) % CustomerFigure::kLooks); }

std::string Frame(int look, const char* name) { return fmt::format("customers/{}/{}", Wrapped(look), name); }

}  // namespace

const char* MoodIcon(CustomerState mood) {
  // The order of the names must follow `CustomerState`; a value past the end throws.
  return std::array{"icons/mood_smile", "icons/mood_normal", "icons/mood_angry"}.at(size_t(mood));
}

CustomerFigure::CustomerFigure(Node& node, int look)
    : Component(node),
      look(Wrapped(look)),
      image(node.AddChild("figure", {0, 0}, node.size).Add<Image>(Sprite(look))) {}

std::string CustomerFigure::Sprite(int look, Pose pose) {
  return Frame(look, std::array{"smile", "normal", "angry", "happy"}.at(size_t(pose)));
}

void CustomerFigure::Stand(Pose pose) {
  stepping.Stop();
  image.node.position.y = 0;
  image.sprite = Sprite(look, pose);
}

void CustomerFigure::Walk() {
  stepping.Stop();
  const std::array frames{Frame(look, "walk_a"), Frame(look, "walk_b")};
  image.sprite = frames[0];
  stepping = Every(kStepLength, kStepLength, [this, frames, step = 0]() mutable {
    step ^= 1;
    image.sprite = frames[step];
    // `step` alternates between 1 and 0, so a figure 460 high rises about 10 units on every second
    // frame.
    image.node.position.y = step * node.size.y * kBobShare;
  });
}

void CustomerFigure::Waddle() {
  stepping.Stop();
  // Only the height changes here, so the sprite set by the last `Stand` stays. The current height
  // serves as the memory of the last step.
  stepping = Every(0s, kStepLength, [this] {
    image.node.position.y = image.node.position.y > 0 ? 0 : node.size.y * kBobShare;
  });
}

}  // namespace quillmart
