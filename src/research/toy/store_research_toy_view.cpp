/*
 * Builds a toy's picture and plays its animations. Swaying changes the sprite, while bursts and
 * merges move `body`, so they do not disturb the position or scale of the toy's own node, which
 * dragging and placing use. The two ways to leave turn input off, run to their end, restore the
 * look and then call `endAction`.
 */
#include <numbers>

#include "engine/motion/tween.h"
#include "research/toy/store_research_toy.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr Vec2 kPictureSize{180, 180};
constexpr Vec2 kBoxSize{236, 236};
constexpr const char* boxSpriteList[] = {"props/packing_1", "props/packing_2", "props/packing_3",
                                         "props/packing_4", "props/packing_5", "props/packing_6"};

void ShowRipple(Node& parent, Vec2 at) {
  Image& ring = AddImage(parent, "ripple", "effects/ring", at, {300, 300});
  ring.tint = theme::kSun.base;
  ring.node.scale = Vec2{0.4f};
  tween::Scale(ring.node, 1.2f, 0.35s).Eased(Ease::OutQuad);
  // The fade and the growth both take 0.35 s, so the ring can go when the fade ends.
  tween::Fade(ring.node, 0, 0.35s).Eased(Ease::InQuad).Then([&ring] { ring.node.Destroy(); });
}

}  // namespace

StoreResearchToy::View StoreResearchToy::BuildView(Node& node) {
  node.size = kSize;
  Node& body = node.AddChild("body");
  Image& back = AddImage(body, "box_back", "", {0, 10}, kBoxSize);
  Image& picture = AddImage(body, "picture", "", {0, 6}, kPictureSize);
  Node& badge = AddBox(body, "badge", {72, -56}, {66, 66},
                       {theme::kSky.base, theme::kFullyRound, theme::kInk, 5, theme::kSky.shade, 8})
                    .node;
  Text& level = AddText(badge, "toy_level", {0, 1}, {60, 56}, theme::kBadgeText);
  // The box front is added last and so covers the picture and the badge.
  return {body, back, picture, badge, level, AddImage(body, "box_front", "", {0, 10}, kBoxSize)};
}

Routine StoreResearchToy::Move() {
  // The names are copied when the routine starts, so a new id alone does not change the picture;
  // `Become` has to restart it. One round takes two seconds.
  const std::string first = ui.resources.GetToySprite(dtToy->MoveImageName1);
  const std::string second = ui.resources.GetToySprite(dtToy->MoveImageName2);
  for (;;) {
    view.smallSlotImage.sprite = first;
    co_await Wait(0.8s);
    view.smallSlotImage.sprite = second;
    co_await Wait(1.2s);
  }
}

void StoreResearchToy::DestroyAnim() {
  tween::StopAll(view.body);
  view.body.position = {0, 0};
  view.body.scale = {1, 1};
  view.body.rotation = 0;
  view.smallSlotImage.flash = 0;
}

void StoreResearchToy::ShowBomAnimation() {
  const Vec2 place = front->ToLocal(node.WorldPosition());
  ShowRipple(*front, place);
  ShowBurst(*front, place);
  // Stops earlier tweens of the body before the new ones start. It then grows from 0.6 to 1.25 in
  // 0.1 s and settles at 1 after 0.3 s.
  DestroyAnim();
  view.body.scale = Vec2{0.6f};
  tween::Scale(view.body, 1.25f, 0.1s).Eased(Ease::OutQuad);
  tween::Scale(view.body, 1, 0.2s).Eased(Ease::OutBack).Delayed(0.1s);
}

void StoreResearchToy::PlayMerge(float side) {
  DestroyAnim();
  // Backs off slowly, then rushes in, glowing.
  tween::Run(view.body, 0.38s, [this, side](float t) {
    // The sine peaks at t = 0.71, so backing off takes about 0.27 s and the return 0.11 s. For
    // side 1 the peak is at (72, 22), turned by -16. At t = 1 the values are set to exactly 0,
    // which also ends the glow.
    const float away = t < 1 ? std::sin(t * t * std::numbers::pi_v<float>) : 0;
    view.body.position = Vec2{side * 72, 22} * away;
    view.body.rotation = -side * 16 * away;
    view.smallSlotImage.flash = t < 1 ? t * t * t : 0;
  });
}

Routine StoreResearchToy::Packing(Action endAction) {
  drag.DragStop();
  // Not every toy shows a badge, so its state is kept for the end.
  const bool hasBadge = view.badge.IsActive();
  view.badge.SetActive(false);
  view.boxbackImage.sprite = "props/packing_back";
  tween::Scale(view.smallSlotImage.node, 0.55f, 0.4s);
  tween::MoveY(view.smallSlotImage.node, -32, 0.4s);
  // Six frames of 0.1 s take 0.6 s, so the picture has finished shrinking after the fourth.
  for (const char* frame : boxSpriteList) {
    view.boxFrontImage.sprite = frame;
    co_await Wait(0.1s);
  }
  view.boxbackImage.sprite = view.boxFrontImage.sprite = "";
  view.smallSlotImage.node.scale = {1, 1};
  // The same height as in `BuildView`; the two must change together.
  view.smallSlotImage.node.position.y = 6;
  view.badge.SetActive(hasBadge);
  drag.DragOn();
  // Last, because `endAction` may destroy the toy.
  endAction();
}

Routine StoreResearchToy::Flashing(Action endAction) {
  drag.DragStop();
  tween::Scale(node, 1.1f, 0.1s);
  co_await Wait(0.1s);
  tween::Run(node, 0.22s, [this](float t) { view.smallSlotImage.flash = t; });
  co_await Wait(0.22s);
  tween::Scale(node, 0, 0.3s);
  co_await Wait(0.3s);
  // Stopped first, so that the shrinking cannot write over the restored scale.
  tween::StopAll(node);
  node.scale = {1, 1};
  view.smallSlotImage.flash = 0;
  drag.DragOn();
  endAction();
}

}  // namespace quillmart
