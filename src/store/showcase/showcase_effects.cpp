#include "store/showcase/showcase_effects.h"

#include "shell/ui/effects.h"

namespace quillmart {
namespace {

/// The charge value is counted in hundredths of a second, which are shorter than a frame.
constexpr float kChargesPerFrame = 100 * kFrameTime;

}  // namespace

StoreUIShowcaseBox::StoreUIShowcaseBox(Node& node, const PlayerData& data)
    : Component(node),
      data(data),
      picture(AddImage(node, "gift", "props/gift_bundle", {0, 0}, node.size).node),
      slider(AddBar(node, "charge", {0, -node.size.y / 2 - 20}, {node.size.x, 40}, theme::kSun)) {
  picture.alpha = 0;
  StartRoutine(Fill());
}

Routine StoreUIShowcaseBox::Fill() {
  while (slider.Value() < 1) {
    slider.SetValue(slider.Value() + data.showcaseChargeValue * kChargesPerFrame);
    picture.alpha = slider.Value();
    co_await Wait(kStep);
  }
  ShowBurst(*node.Parent(), node.position, node.scale.x);
  node.Destroy();
}

void ObjectRotation::OnEnable() {
  turning = EveryFrame([this] { node.rotation = std::fmod(node.rotation + degreesPerStep, 360.f); });
}

}  // namespace quillmart
