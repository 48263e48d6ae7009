/*
 * Gives feedback to a press in two ways: ZButton is itself the touchable and scales its own node,
 * while IconButtonControll listens to another touchable and tints a set of images.
 */
#include "shell/ui/press_effects.h"

#include "engine/motion/tween.h"

namespace quillmart {

ZButton::ZButton(Node& owner, Ui& ui) : Touchable(owner) {
  constexpr float s_Scale = 1, b_Scale = 1.25f;
  leastSize = Vec2{Button::kLeastSide};
  pressed.Connect(*this, [this](const Touch&) { tween::Scale(node, b_Scale, 0.02s); });
  released.Connect(*this, [this, &ui](const Touch&) {
    ui.effects.PlaySound(EffectType::PopupClose);
    tween::Scale(node, s_Scale, 0.02s);
  });
}

IconButtonControll::IconButtonControll(Node& node, Touchable& button, std::vector<Image*> images,
                                       Color pressedColor)
    : Component(node), childImage(std::move(images)) {
  // The colour is captured by value, because the parameter is gone when a touch arrives.
  button.pressed.Connect(*this, [=, this](const Touch&) { Tint(pressedColor); });
  button.released.Connect(*this, [this](const Touch&) { Tint(theme::kWhite); });
  // Sliding off the button clears the tint, and sliding back on restores it.
  button.entered.Connect(*this, [=, this] { Tint(pressedColor); });
  button.exited.Connect(*this, [this] { Tint(theme::kWhite); });
}

void IconButtonControll::Tint(Color color) {
  for (Image* image : childImage) image->tint = color;
}

}  // namespace quillmart
