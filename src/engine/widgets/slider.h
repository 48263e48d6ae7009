#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// A bar that shows a value from 0 to a maximum by the width of `fill`, a child laid out at its fullest.
class Slider : public Component {
 public:
  Slider(Node& node, Node& fill);

  float Value() const { return value; }
  float MaxValue() const { return maxValue; }
  /// Clamps to the range.
  void SetValue(float newValue);
  void SetMaxValue(float newMax);
  /// Lets the finger set the value.
  void MakeDraggable();

  Signal<float> changed;
  Node& fill;

 private:
  Rect full;
  float value = 0;
  float maxValue = 1;
};

}  // namespace quillmart
