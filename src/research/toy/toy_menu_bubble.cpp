/*
 * Shows a toy's menu above it, with three buttons, and reports the chosen action or a press
 * elsewhere. The owner answers either signal by calling `Close`; the bubble calls it itself only
 * when the toy is gone.
 */
#include "research/toy/toy_menu_bubble.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace quillmart {
namespace {

constexpr Vec2 kBubbleSize{660, 246};
constexpr float kButtonPitch = 210;
constexpr float kAboveToy = 84;
constexpr float kTailHeight = 26;
constexpr float kScreenMargin = 16;
constexpr float kScreenArrowWidth = 130;

struct Entry {
  ToyMenuAction action;
  const char* name;
  const char* icon;
  TextId caption;
};

constexpr Entry kToTown{ToyMenuAction::ToTown, "toy_to_town", "icons/toy_town", TextId{103010}};
constexpr Entry kToBoard{ToyMenuAction::ToBoard, "toy_to_board", "icons/board_slots", TextId{103011}};
constexpr Entry kRemove{ToyMenuAction::Remove, "toy_remove", "icons/trash", TextId{103012}};
constexpr Entry kInfo{ToyMenuAction::Info, "toy_info", "icons/collection", TextId{103013}};

}  // namespace

ToyMenuBubble::ToyMenuBubble(Node& node, Ui& ui, Node& toy, bool inTown)
    : Component(node),
      toy(toy),
      bubble(AddBox(node, "bubble", {0, kTailHeight + kBubbleSize.y / 2}, kBubbleSize,
                    theme::kSlot.Rounded(56).Filled(theme::kWhite))
                 .node),
      lastPress(node.world.input.CurrentTouch().start) {
  // The node's origin is the tip near the toy, so the bubble grows from there and shrinks back to
  // it.
  node.position = node.Parent()->ToLocal(toy.WorldPosition()) + Vec2{0, kAboveToy};
  const float farthest = (kCanvasSize.x - kBubbleSize.x) / 2 - (inTown ? kScreenMargin : kScreenArrowWidth);
  // Only the bubble shifts, so the tail stays at the toy. On a canvas 1400 wide the limit in the
  // town is 370 - 16 = 354: for a toy at x = 500 the bubble moves by -146, and its right edge ends
  // 16 short of the canvas edge.
  bubble.position.x = std::clamp(node.position.x, -farthest, farthest) - node.position.x;
  bubble.Add<Touchable>();
  AddImage(node, "tail", "props/menu_tail", {0, 20}, {72, 48});

  float x = -kButtonPitch;
  for (const Entry& entry : {inTown ? kToBoard : kToTown, kRemove, kInfo}) {
    // The action is copied, because `entry` belongs to a list that is gone after the loop.
    AddMenuButton(ui, bubble, entry.name, entry.icon, entry.caption, {x, 14})
        .tapped.Connect(*this, [this, action = entry.action] { chosen.Emit(action); });
    x += kButtonPitch;
  }
  node.scale = Vec2{0.6f};
  tween::Scale(node, 1, 0.15s).Eased(Ease::OutBack);
  watching = EveryFrame([this] { Watch(); }, Clock::Real);
}

void ToyMenuBubble::Watch() {
  if (!toy) return Close();
  const Vec2 press = node.world.input.CurrentTouch().start;
  // `lastPress` starts as the press that was current when the menu opened, so that one does not
  // dismiss it. The exchange comes first and so also records presses inside the bubble.
  if (std::exchange(lastPress, press) != press && !bubble.WorldRect().Contains(press)) dismissed.Emit();
}

void ToyMenuBubble::Close() {
  watching.Stop();
  // The bubble exists for another 0.1 s while it shrinks, and its buttons must not be chosen in
  // that time.
  node.interactable = node.blocksTouches = false;
  tween::Scale(node, 0, 0.1s).Then([this] { node.Destroy(); });
}

}  // namespace quillmart
