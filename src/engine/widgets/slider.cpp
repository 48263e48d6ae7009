/*
 * Shows a value as the width of a fill, and can let touches set it. Every change ends in
 * `SetValue`, which clamps, resizes the fill and signals only a new value.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/button.h"

namespace quillmart {

Slider::Slider(Node& node, Node& fill)
    : Component(node), fill(fill), full(Rect::Around(fill.position, fill.size)) {
  SetValue(0);
}

void Slider::SetValue(float newValue) {
  const float before = std::exchange(value, std::clamp(newValue, 0.f, maxValue));
  // The fill grows from a dot, so that its round ends always keep their shape.
  const Vec2 room = full.Size();
  // In a room of 200 by 20, half the maximum gives a width of 110. A maximum of 0 counts as empty
  // and avoids a division by zero.
  fill.size.x = std::round(glm::mix(std::min(room.x, room.y), room.x, maxValue > 0 ? value / maxValue : 0));
  fill.position.x = full.min.x + fill.size.x / 2;
  if (fill.IsActive() != (value > 0)) fill.SetActive(value > 0);
  if (value != before) changed.Emit(value);
}

void Slider::SetMaxValue(float newMax) {
  maxValue = std::max(0.f, newMax);
  // Clamps the value to the new maximum and redraws the fill even if the value stays the same.
  SetValue(value);
}

void Slider::MakeDraggable() {
  auto& touchable = node.Add<Touchable>();
  touchable.leastSize = Vec2{Button::kLeastSide};
  const auto follow = [this](const Touch& touch) {
    // Measured against the full bar, not the current fill; beyond its ends the value is clamped.
    SetValue((node.ToLocal(touch.point).x - full.min.x) / full.Size().x * maxValue);
  };
  touchable.pressed.Connect(*this, follow);
  touchable.dragged.Connect(*this, follow);
}

}  // namespace quillmart
