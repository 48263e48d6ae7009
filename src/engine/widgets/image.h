#pragma once

#include <string>

#include "engine/draw/graphic.h"

namespace quillmart {

/// Shows a sprite by name, as large as fits the node. The empty name shows nothing.
class Image : public Graphic {
 public:
  /// The borders, in the sprite's own units, that keep their shape when it is stretched.
  struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  explicit Image(Node& node, std::string sprite = {}) : Graphic(node), sprite(std::move(sprite)) {}

  Fingerprint Identify() const override;
  Bitmap Paint(const Tools& tools, float density) const override;

  std::string sprite;
  /// When set, the sprite fills the node as a nine-slice.
  std::optional<Insets> slices;
};

}  // namespace quillmart
