/*
 * Shows a gift that a tap replaces with a short opening effect, after which opened tells the owner
 * to fill the slot.
 */
#include "research/board/bundle_obj.h"

#include "engine/motion/tween.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr Vec2 kPictureSize{180, 180};
constexpr float doubleScale = 1.1f;

}  // namespace

BundleObj::BundleObj(Node& node, Node& front, int positionNum)
    : Component(node),
      front(front),
      positionNum(positionNum),
      picture(AddImage(node, "picture", "props/gift_bundle", {0, 6}, kPictureSize).node) {
  node.Add<Button>().tapped.Connect(*this, [this] { TouchBundle(); });
}

void BundleObj::DropIn() {
  // Lifts the picture to 120 and keeps its old height as the goal, so the bounce ends where the
  // constructor put it.
  const float rest = std::exchange(picture.position.y, 120);
  tween::MoveY(picture, rest, 0.45s).Eased(Ease::OutBounce);
}

void BundleObj::OnTutorial() {
  tutorialobj = AddPointer(front, front.ToLocal(node.WorldPosition()));
  tutorialobj->SetActive(true);
}

void BundleObj::TouchBundle() {
  const Vec2 place = front.ToLocal(node.WorldPosition());
  // The wrapping hangs on the front layer and not on this node, so it outlives the Destroy below
  // and removes itself once it has faded.
  Node& wrapping = AddImage(front, "wrapping", "props/gift_bundle_open", place, kPictureSize).node;
  tween::Scale(wrapping, 1.35f, 0.25s).Eased(Ease::OutQuad);
  tween::Fade(wrapping, 0, 0.25s).Eased(Ease::InQuad).Then([&wrapping] { wrapping.Destroy(); });
  ShowBurst(front, place, doubleScale);
  if (tutorialobj) tutorialobj->Destroy();
  node.Destroy();
  opened.Emit();
}

}  // namespace quillmart
