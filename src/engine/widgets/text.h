#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/typesetter.h"

namespace quillmart {

/// Shows UTF-8 text in the middle of the node's height, shrunk as far as it takes to fit.
class Text : public Graphic {
 public:
  Text(Node& node, std::string text, TextStyle style) : Graphic(node), text(std::move(text)), style(style) {}

  Fingerprint Identify() const override {
    return Fingerprint{} + text + style.size + style.color + style.outline + int(style.align) +
           int(style.wraps);
  }
  Bitmap Paint(const Tools& tools, float density) const override {
    return text.empty() ? Bitmap() : tools.typesetter.Paint(text, style, node.size, density);
  }

  std::string text;
  TextStyle style;
};

}  // namespace quillmart
