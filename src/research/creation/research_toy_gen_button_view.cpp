#include "research/creation/research_toy_gen_button.h"

namespace quillmart {
namespace {

constexpr TextId kResearch{103000};
constexpr TextId kRefill{103004};
constexpr Vec2 kRingSize{360, 360};
constexpr Vec2 kDomeSize{260, 260};
constexpr float kFirstSegmentAngle = 116;
constexpr float kSegmentAngle = 58;

}  // namespace

ResearchToyGenButton::View ResearchToyGenButton::BuildView(Node& node, Ui& ui) {
  AddImage(node, "ring", "props/research_ring", {0, 0}, kRingSize);
  std::vector<Image*> segments;
  for (int index = 0; index < chargeLimit; ++index) {
    segments.push_back(&AddImage(node, "segment", "", {0, 0}, kRingSize));
    segments.back()->node.rotation = kFirstSegmentAngle - kSegmentAngle * index;
  }

  // The dome fills with colour from below: the mask shows a pale copy over the part that is still empty.
  Node& dome = AddImage(node, "research_button", "props/research_dome", {0, 0}, kDomeSize).node;
  Node& mask = dome.AddChild("meter", {0, 0}, kDomeSize);
  mask.clips = true;
  AddImage(mask, "pale_dome", "props/research_dome_pale", {0, 0}, kDomeSize);
  AddIcon(dome, "icons/bulb", {0, 38}, 134);
  AddLabel(ui, dome, "label", kResearch, {0, -56}, {204, 60}, theme::kBadgeText.Sized(44));
  Button& button = dome.Add<Button>();
  button.leastSize = kRingSize - 30.f;

  Node& counter = AddBox(node, "charges", {0, -142}, {172, 72}, theme::kPill.Filled(theme::kCream.base)).node;
  Text& count = AddText(counter, "charge_count", {0, 2}, {140, 60}, theme::kAmount);

  FaceButton& refill =
      AddIconButton(ui, node, "research_refill", "icons/video", {258, -72}, theme::kSun, 124);
  AddLabel(ui, refill.node, "caption", kRefill, {0, -62}, {136, 48}, theme::kBadgeText.Sized(38));
  return {std::move(segments), button, mask, count, refill};
}

void ResearchToyGenButton::ShowMeter() {
  const float filled = kDomeSize.y * chargeState / chargeTotalTime;
  view.maskImage.size.y = kDomeSize.y - filled;
  view.maskImage.position.y = filled / 2;
  view.maskImage.Children().front()->position.y = -filled / 2;
}

void ResearchToyGenButton::ShowCharges() {
  const int count = player.data.chargeCount;
  view.researchText.text = fmt::format("{0}/{1}", count, chargeLimit);
  for (int index = 0; index < chargeLimit; ++index) {
    view.segments[index]->sprite =
        index < count ? "props/research_ring_segment" : "props/research_ring_segment_empty";
  }
}

}  // namespace quillmart
