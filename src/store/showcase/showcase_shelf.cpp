/*
 * Lays out the compartments and moves them in two separate ways. The window's offset is what the
 * arrows change; the mover's x is a push on top of that, which carries the row and the spare glass
 * under a customer and later returns to 0. A change to the row has to be followed by Arrange,
 * which also fits the content's size and puts the spares at the row's new ends.
 */
#include "store/showcase/showcase_shelf.h"

#include "engine/motion/tween.h"
#include "store/showcase/showcase_slot.h"

namespace quillmart {
namespace {

constexpr int kInView = 5;
constexpr Grid kRow{.cell = {242, 132}, .spacing = {14, 0}, .sideways = true};
// From one compartment to the next it is 242 + 14 = 256, which makes the window 1280 wide.
constexpr float kPitch = kRow.cell.x + kRow.spacing.x;
constexpr float kWindowWidth = kInView * kPitch;

Button& AddArrow(Ui& ui, Node& shelf, const char* name, const char* icon, float side) {
  Node& arrow =
      AddBox(shelf, name, {side * (kWindowWidth / 2 + 38), 0}, {68, 132}, theme::Tile(theme::kSky, 26)).node;
  AddIcon(arrow, icon, {0, 4}, 56);
  return MakeButton(ui, arrow);
}

/// Empty glass past one end of the row, which shows only while the row is pushed aside.
Node& AddSpares(Node& mover, float side) {
  Node& spares = mover.AddChild("spares");
  for (int i = 0; i < kInView; ++i)
    DrawShowcaseGlass(spares.AddChild("spare", {side * (i + 0.5f) * kPitch, 0}, kRow.cell));
  return spares;
}

}  // namespace

ShowcaseShelf::ShowcaseShelf(Node& node, Ui& ui)
    : Component(node),
      window(node.AddChild("showcase_list", {0, 0}, {kWindowWidth, node.size.y})
                 .Add<ScrollView>(ScrollView::Axis::Horizontal)),
      moverObj(window.content.AddChild("mover")),
      row(moverObj.AddChild("row")),
      beyondLeft(AddSpares(moverObj, -1)),
      beyondRight(AddSpares(moverObj, 1)),
      leftArrow(AddArrow(ui, node, "showcase_left", "icons/arrow_left", -1)),
      rightArrow(AddArrow(ui, node, "showcase_right", "icons/arrow_right", 1)) {
  node.Add<Image>("shop/shelf");
  for (int i = 0; i < kInView; ++i) {
    Node& vacant = row.AddChild("vacant", {0, 0}, kRow.cell);
    DrawShowcaseGlass(vacant);
    for (const Vec2 bar : {Vec2{48, 12}, Vec2{12, 48}})
      AddBox(vacant, "plus", {0, 6}, bar, {theme::kSky.base, 6});
  }
  window.moved.Connect(*this, [this] { RefreshArrows(); });
  leftArrow.tapped.Connect(*this,
                           [this] { ScrollTo((std::round(window.Offset() / kPitch) - kInView) * kPitch); });
  // The offset is rounded to a whole compartment first: from 300 this arrow aims at (1 + 5) * 256
  // = 1536.
  rightArrow.tapped.Connect(*this,
                            [this] { ScrollTo((std::round(window.Offset() / kPitch) + kInView) * kPitch); });
  Arrange();
}

void ShowcaseShelf::Arrange() {
  kRow.Arrange(row);
  beyondLeft.position.x = -row.size.x / 2;
  beyondRight.position.x = row.size.x / 2;
  window.content.size = row.size;
  window.SetOffset(window.Offset());
}

Node& ShowcaseShelf::AddCompartment(std::string name) {
  // Used compartments stand before the vacant ones, so the last child is a vacant one while fewer
  // than five are used. From the sixth on, nothing is replaced and the row grows.
  if (used < kInView) row.Children().back()->Destroy();
  Node& compartment = row.AddChild(std::move(name), {0, 0}, kRow.cell);
  compartment.SetSiblingIndex(used++);
  Arrange();
  return compartment;
}

void ShowcaseShelf::Reveal(const Node& compartment) {
  // Turns a place counted from the row's centre into an offset. In a row 1792 wide, x 768 gives
  // 1536, so the offsets from 512 to 1536 show the whole compartment, and an offset of 0 becomes
  // 512.
  const float left = compartment.position.x + (row.size.x - kPitch) / 2;
  // The row stays where it is while toys are leaving it.
  if (moverObj.position.x == 0) ScrollTo(std::clamp(window.Offset(), left + kPitch - kWindowWidth, left));
}

void ShowcaseShelf::SlideUnder(const Node& compartment, float worldX, Seconds length) {
  // A scroll still running would shift the compartment during the push, which would then miss its
  // goal.
  scrolling.Stop();
  tween::MoveX(moverObj, moverObj.position.x + worldX - compartment.WorldPosition().x, length);
}

void ShowcaseShelf::SlideBack() { tween::MoveX(moverObj, 0, 0.3s).Eased(Ease::OutQuad); }

void ShowcaseShelf::ScrollTo(float offset) {
  scrolling.Stop();
  scrolling = tween::Run(node, 0.25s, [this, from = window.Offset(), offset](float t) {
                window.SetOffset(std::lerp(from, offset, t));
              }).Eased(Ease::OutQuad);
}

void ShowcaseShelf::RefreshArrows() {
  const float overhang = window.content.size.x - kWindowWidth;
  leftArrow.node.SetActive(overhang > 1);
  rightArrow.node.SetActive(overhang > 1);
  // The last unit counts as the end already: with an overhang of 512, the right arrow goes dead
  // from 511 on.
  leftArrow.SetInteractable(window.Offset() > 1);
  rightArrow.SetInteractable(window.Offset() < overhang - 1);
}

}  // namespace quillmart
