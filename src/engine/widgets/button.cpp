/*
 * Turns touch signals into a pushed-in look, and builds toggles on top that can exclude each other
 * within a group. Taps and code both change a toggle through `SetOn`.
 */
#include "engine/widgets/button.h"

namespace quillmart {

Button::Button(Node& owner) : Touchable(owner) {
  leastSize = Vec2{kLeastSide};
  pressed.Connect(*this, [this](const Touch&) { node.pushedIn = true; });
  released.Connect(*this, [this](const Touch&) { node.pushedIn = false; });
  entered.Connect(*this, [this] { node.pushedIn = true; });
  exited.Connect(*this, [this] { node.pushedIn = false; });
}

void Button::SetInteractable(bool value) {
  interactable = value;
  node.greyed = !value;
}

Toggle::Toggle(Node& node, Node& mark) : Button(node), mark(mark) {
  mark.SetActive(false);
  // The group is looked up at each tap, because a toggle joins one only after construction.
  tapped.Connect(*this, [this] { SetOn(group || !on); });
}

void Toggle::SetOn(bool value) {
  if (std::exchange(on, value) == value) return;
  mark.SetActive(on);
  // The others switch off first, so their `changed` signals come before this one's. Their own
  // calls skip this block, which ends the recursion.
  if (on && group) {
    for (const Handle<Toggle>& other : group->toggles) {
      if (other && other.Get() != this) other->SetOn(false);
    }
  }
  changed.Emit(value);
}

void ToggleGroup::Add(Toggle& toggle) {
  toggle.group = *this;
  toggles.emplace_back(toggle);
}

}  // namespace quillmart
