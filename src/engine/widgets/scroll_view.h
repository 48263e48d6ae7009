#pragma once

#include "engine/scene/input.h"

namespace quillmart {

/// Cells of one size, filled in reading order from the top left.
struct Grid {
  Vec2 cell{0, 0};
  Vec2 spacing{0, 0};
  int lanes = 1;  ///< Columns of a grid that grows downwards, or rows of one that grows sideways.
  bool sideways = false;

  /// Places the node's active children, and sizes the node to hold them.
  void Arrange(Node& node) const;
};

/// A window on a `content` node that may be larger, moved by dragging, flinging and the wheel.
class ScrollView : public Touchable {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView(Node& node, Axis axis);

  /// Distance from the top or the left. Set it again after resizing the content.
  float Offset() const { return offset; }
  void SetOffset(float value);

  Node& content;
  Signal<> moved;

 private:
  float Along(Vec2 point) const;
  void Glide();

  Axis axis;
  float offset = 0;
  float speed = 0;  // in canvas units a frame
  float fingerAt = 0;
  float offsetAtLastFrame = 0;
  bool isHeld = false;
  Job gliding;
};

}  // namespace quillmart
