/*
 * Turns touches on a toy into a lift, a drag and a drop, or into a delayed tap that opens its
 * menu. A press moves the toy to its front layer, moves of the finger carry it, and the release
 * emits `dropped`, whose listener must place it. The input flag is a reference, so a change by its
 * owner counts at once.
 */
#include "research/toy/drag_reserch_toy.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "research/toy/store_research_toy.h"

namespace quillmart {
namespace {

constexpr float sensitivityValue = 25;
constexpr float kLiftedScale = 1.2f;

}  // namespace

DragReserchToy::DragReserchToy(Node& node, StoreResearchToy& toy, const bool& userInputAvailFlag)
    : Touchable(node),
      toy(toy),
      userInputAvailFlag(userInputAvailFlag),
      touchArea(node.Add<Trigger>(StoreResearchToy::kTag)) {
  touchArea.enabled = false;
  pressed.Connect(*this, [this](const quillmart::Touch& touch) { Touch(touch); });
  dragged.Connect(*this, [this](const quillmart::Touch& touch) {
    if (isDrag) OnMouseDsdf(touch);
  });
  released.Connect(*this, [this](const quillmart::Touch&) { MouseUp(); });
}

void DragReserchToy::DragStop() {
  // Clearing `isDrag` also makes the coming release do nothing.
  interactable = isDrag = touchArea.enabled = false;
  menuCheck.Stop();
  toy.MenuOff();
}

void DragReserchToy::Touch(const quillmart::Touch& touch) {
  if (!userInputAvailFlag) return;
  menuCheck.Stop();
  // Read before `MenuOff`, which would make it always false.
  menuSubFlag = toy.IsMenuOpen();
  toy.MenuOff();
  isDrag = touchArea.enabled = true;
  dragFlag = showcaseBoxFlag = false;
  targetSlot = nullptr;
  toy.PlaceAt(*toy.front, toy.front->ToLocal(touch.point));
  tween::Scale(node, kLiftedScale, 0.08s).Eased(Ease::OutQuad);
  pickedUp.Emit();
}

void DragReserchToy::OnMouseDsdf(const quillmart::Touch& touch) {
  if (IsBusy() || !userInputAvailFlag) return;
  const float actDistanceValue = kCanvasSize.x / sensitivityValue;
  const Vec2 travelled = glm::abs(touch.point - touch.start);
  // The limit is a 25th of the canvas width on either axis: at a width of 1000 that is 40, so 30
  // across and 30 up is still a tap. Once passed, it stays a drag even if the finger returns.
  dragFlag |= std::max(travelled.x, travelled.y) >= actDistanceValue;
  node.BringToFront();
  node.SetWorldPosition(touch.point);
  if (dragFlag) carried.Emit(touch.point);
}

void DragReserchToy::MouseUp() {
  if (!std::exchange(isDrag, false)) return;
  touchArea.enabled = false;
  // Scheduled before `dropped`, so that a listener that calls `DragStop` also cancels the menu.
  // The flags and the target slot are cleared only afterwards, because listeners read them.
  if (!dragFlag && !menuSubFlag) TouchReservation();
  dropped.Emit();
  targetSlot = nullptr;
  dragFlag = showcaseBoxFlag = false;
}

void DragReserchToy::TouchReservation() {
  const Input& input = node.world.input;
  menuCheck = After(0.5s, [this, &input, tap = input.CurrentTouch().start] {
    // A player who has touched something else since then has moved on.
    if (userInputAvailFlag && input.CurrentTouch().start == tap) MenuCheck();
  });
}

bool DragReserchToy::IsDraggedOrOpen() const { return dragFlag || toy.IsMenuOpen(); }

void DragReserchToy::ShowMenu(bool open) { open ? toy.MenuOpen() : toy.MenuOff(); }

}  // namespace quillmart
