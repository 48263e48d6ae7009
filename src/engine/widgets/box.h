#pragma once

#include "engine/draw/graphic.h"

namespace quillmart {

struct BoxStyle {
  Color fill;
  float radius = 0;  ///< At most half the shorter side counts: a large one makes a pill or a circle.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  Color lip{0, 0, 0, 0};  ///< The shade along the lower edge.
  float lipHeight = 0;

  BoxStyle Filled(Color value) const { return {value, radius, outline, outlineWidth, lip, lipHeight}; }
  BoxStyle Rounded(float value) const { return {fill, value, outline, outlineWidth, lip, lipHeight}; }
};

/// A rounded rectangle that fills its node.
class Box : public Graphic {
 public:
  Box(Node& node, BoxStyle style) : Graphic(node), style(style) {}

  Fingerprint Identify() const override;
  Bitmap Paint(const Tools& tools, float density) const override;
  std::optional<Color> PlainFill() const override;

  BoxStyle style;
};

}  // namespace quillmart
