/*
 * Arranges cells in a grid, and slides a content node behind a clipping window. Dragging, the
 * wheel and gliding all go through `SetOffset`, which keeps the offset in range. A press starts a
 * job that measures the finger's speed each frame while it is held, and after the release moves
 * the content on until it slows down.
 */
#include "engine/widgets/scroll_view.h"

namespace quillmart {
namespace {

constexpr float kWheelNotch = 160;
// Applied each frame: a speed of 20 drops below the resting speed after 49 frames.
constexpr float kSpeedKept = 0.94f;
constexpr float kRestingSpeed = 1;

}  // namespace

void Grid::Arrange(Node& node) const {
  std::vector<Node*> cells = node.ChildList();
  std::erase_if(cells, [](const Node* child) { return !child->IsActive(); });
  const auto place = [&](int along, int lane) { return sideways ? Vec2{along, lane} : Vec2{lane, along}; };
  // Rounds up: 7 cells in 3 lanes need (7 + 2) / 3 = 3 lines. Every cell brings its full spacing,
  // which leaves half a spacing around the outside.
  node.size = place((int(cells.size()) + lanes - 1) / lanes, lanes) * (cell + spacing);
  for (int i = 0; i < int(cells.size()); ++i) {
    const Vec2 fromCenter = (place(i / lanes, i % lanes) + 0.5f) * (cell + spacing) - node.size / 2.f;
    // Rows count downwards while the canvas's y axis points up.
    cells[i]->position = {fromCenter.x, -fromCenter.y};
  }
}

ScrollView::ScrollView(Node& owner, Axis axis)
    : Touchable(owner), content(owner.AddChild("content")), axis(axis) {
  node.clips = true;
  takesOverDrags = true;
  pressed.Connect(*this, [this](const Touch& touch) {
    fingerAt = Along(touch.point);
    isHeld = true;
    speed = 0;
    // Without this, the first frame would take earlier movement for finger speed.
    offsetAtLastFrame = offset;
    if (!gliding.IsRunning()) gliding = EveryFrame([this] { Glide(); }, Clock::Real);
  });
  dragged.Connect(*this, [this](const Touch& touch) {
    const float before = std::exchange(fingerAt, Along(touch.point));
    SetOffset(offset + fingerAt - before);
  });
  released.Connect(*this, [this](const Touch&) { isHeld = false; });
  scrolled.Connect(*this, [this](float notches) { SetOffset(offset - notches * kWheelNotch); });
}

float ScrollView::Along(Vec2 point) const {
  const Vec2 local = node.ToLocal(point);
  // Signed so that moving the finger up or to the left increases the offset.
  return axis == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::SetOffset(float value) {
  const Vec2 overhang = content.size - node.size;
  offset = std::clamp(value, 0.f, std::max(0.f, axis == Axis::Vertical ? overhang.y : overhang.x));
  // Content 500 high in a window of 300 has an overhang of 200; offset 0 puts its centre at -100,
  // so that both tops meet at 150.
  content.position =
      axis == Axis::Vertical ? Vec2{0, offset - overhang.y / 2} : Vec2{overhang.x / 2 - offset, 0};
  moved.Emit();
}

void ScrollView::Glide() {
  if (isHeld) {
    // Averages with the previous speed: steady moves of 10 give 5, 7.5, 8.75. A finger that rests
    // before letting go halves it every frame, so the fling fades.
    speed = (speed + offset - offsetAtLastFrame) / 2;
    offsetAtLastFrame = offset;
    return;
  }
  SetOffset(offset + speed);
  speed *= kSpeedKept;
  if (std::abs(speed) < kRestingSpeed) gliding.Stop();
}

}  // namespace quillmart
