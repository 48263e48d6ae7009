#pragma once

#include "engine/scene/input.h"

namespace quillmart {

/// A touchable that sinks in under the finger, and is never too small to hit. Listen to `tapped`.
class Button : public Touchable {
 public:
  static constexpr float kLeastSide = 144;

  explicit Button(Node& node);

  /// A button that takes no taps is drawn grey.
  void SetInteractable(bool value);
};

class ToggleGroup;

/// A button that stays on or off, and shows `mark` while it is on.
class Toggle : public Button {
 public:
  Toggle(Node& node, Node& mark);

  bool IsOn() const { return on; }
  /// Emits `changed` when the value is new, whether a tap or the code set it.
  void SetOn(bool value);

  Signal<bool> changed;

 private:
  friend class ToggleGroup;

  Node& mark;
  bool on = false;
  Handle<ToggleGroup> group;
};

/// Lets at most one of its toggles be on; a tap on that one leaves it on.
class ToggleGroup : public Component {
 public:
  using Component::Component;

  void Add(Toggle& toggle);

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> toggles;
};

}  // namespace quillmart
