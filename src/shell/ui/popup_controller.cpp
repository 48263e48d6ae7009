/*
 * Builds a popup's dimmer, panel, ribbon and close button, then opens and closes it. Show and Hide
 * wrap Appear and Disappear with a signal, a sound and, on closing, the end action. The flag
 * `shown` links the two halves.
 */
#include "shell/ui/popup_controller.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr float s_Scale = 1;
constexpr float b_Scale = 1.1f;

}  // namespace

PopupController::PopupController(Node& node, Ui& ui, const PopupLook& look)
    : Component(node),
      ui(ui),
      blockImage(AddDimmer(node)),
      body(node.AddChild("body", look.position, look.size)) {
  const Vec2 corner = look.size / 2.f;
  if (look.size != Vec2{0, 0}) AddPanel(body, "panel", {0, 0}, look.size);
  if (look.title) {
    // Without a close button the ribbon overhangs the panel by 60 on each side. With one, a panel
    // 1120 wide gets a ribbon of 1040.
    const float width = look.hasCloseButton ? look.size.x - 80 : look.size.x + 120;
    title = &AddRibbon(ui, body, *look.title, {0, corner.y}, std::min(width, kCanvasSize.x - 60));
  }
  if (look.hasCloseButton) {
    AddIconButton(ui, body, "close", "icons/close", corner - Vec2{36, 20}, theme::kSky, 124)
        .tapped.Connect(*this, [this] { TouchClose(); });
  }
  blockImage.SetActive(false);
  body.SetActive(false);
  body.alpha = 0;
}

void PopupController::Show() {
  ui.popupOpened.Emit();
  Appear();
  ui.effects.PlaySound(EffectType::PopupOpen);
}

void PopupController::Hide() {
  ui.popupClosed.Emit();
  Disappear();
  ui.effects.PlaySound(EffectType::PopupClose);
  // A copy, since the action may well set the next one.
  if (const Action action = endDelegate) action();
}

void PopupController::Appear() {
  shown = true;
  node.BringToFront();
  blockImage.SetActive(true);
  body.SetActive(true);
  body.interactable = body.blocksTouches = true;
  tween::Fade(body, 1, 0.05s).OnClock(Clock::Real);
  tween::Scale(body, b_Scale, 0.1s).OnClock(Clock::Real);
  // The delay equals the length of the first scale, so the body swells to 1.1 and then settles at
  // 1.
  tween::Scale(body, s_Scale, 0.1s).OnClock(Clock::Real).Delayed(0.1s);
}

void PopupController::Disappear() {
  shown = false;
  body.interactable = body.blocksTouches = false;
  // Reads `shown` when the fade ends: if the popup was reopened meanwhile, the body stays active.
  tween::Fade(body, 0, 0.15s).OnClock(Clock::Real).Then([this] { body.SetActive(shown); });
  tween::Scale(body, s_Scale, 0.1s).OnClock(Clock::Real);
  blockImage.SetActive(false);
}

}  // namespace quillmart
