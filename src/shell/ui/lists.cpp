/*
 * Arranges equal slots in a scroll view and draws a bar beside them. Adding or removing slots goes
 * through Arrange, and the `moved` signal leads to PlaceBar.
 */
#include "shell/ui/lists.h"

#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

constexpr float kBarThickness = 12;
constexpr float kShortestBar = 90;

}  // namespace

SlotList::SlotList(Node& node, Grid grid)
    : ScrollView(node, grid.sideways ? Axis::Horizontal : Axis::Vertical),
      grid(grid),
      bar(AddBox(node, "scroll_bar", {0, 0}, {0, 0}, {theme::kFaintLine, theme::kFullyRound}).node) {
  moved.Connect(*this, [this] { PlaceBar(); });
}

Node& SlotList::AddSlot(std::string name) {
  Node& slot = content.AddChild(std::move(name), {0, 0}, grid.cell);
  Arrange();
  return slot;
}

void SlotList::RemoveSlot() {
  content.DestroyChildren();
  Arrange();
}

void SlotList::Arrange() {
  grid.Arrange(content);
  // Sets the offset again because the content's size may have changed under it.
  SetOffset(Offset());
}

void SlotList::PlaceBar() {
  const int axis = grid.sideways ? 0 : 1;
  const float window = node.size[axis], overhang = content.size[axis] - window;
  bar.SetActive(overhang > 0);
  // Content that fits needs no bar, and an overhang of 0 must not reach the division below.
  if (overhang <= 0) return;
  // A window of 800 over content of 1600 gives a bar of 400, which travels from -200 to 200.
  // Content of 8000 would give 80, so the minimum of 90 applies.
  const float length = std::max(kShortestBar, window * window / content.size[axis]);
  const float along = (window - length) * (Offset() / overhang - 0.5f);
  const float edge = (node.size[1 - axis] - kBarThickness) / 2;
  bar.size = grid.sideways ? Vec2{length, kBarThickness} : Vec2{kBarThickness, length};
  bar.position = grid.sideways ? Vec2{along, -edge} : Vec2{edge, -along};
}

}  // namespace quillmart
