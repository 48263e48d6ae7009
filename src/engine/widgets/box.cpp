/*
 * Paints a rounded rectangle with an optional outline and lower lip. A small bitmap holding the
 * corners is worked out pixel by pixel, with lip and outline laid over the fill and the outer
 * shape cut out last, and is then stretched to the node's size. The fingerprint covers the style
 * values used in painting.
 */
#include "engine/widgets/box.h"

namespace quillmart {
namespace {

/// How much of the pixel at `point` lies inside a rounded rectangle around the origin.
float Coverage(Vec2 point, Vec2 half, float radius) {
  // Computes the signed distance to the edge, negative inside, and spreads the edge over one
  // pixel. With a half width of 10 and a radius of 4, the point (10, 0) gives 4 + 0 - 4 = 0, so
  // half coverage; at 9.5 it is full and at 10.5 none.
  const Vec2 beyond = glm::abs(point) - half + radius;
  const float distance =
      glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
  return std::clamp(0.5f - distance, 0.f, 1.f);
}

Color Mix(Color from, Color to, float t) {
  // Colours are weighted by their alpha, so a transparent one does not tint the result. Two
  // transparent colours would divide by zero.
  const float fromWeight = from.a * (1 - t), toWeight = to.a * t, alpha = fromWeight + toWeight;
  if (alpha == 0) return to;
  const auto mix = [&](uint8_t a, uint8_t b) {
    return uint8_t((a * fromWeight + b * toWeight) / alpha + 0.5f);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), uint8_t(alpha + 0.5f)};
}

}  // namespace

Fingerprint Box::Identify() const {
  return Fingerprint{} + style.fill + style.radius + style.outline + style.outlineWidth + style.lip +
         style.lipHeight;
}

std::optional<Color> Box::PlainFill() const {
  const bool plain =
      style.radius == 0 && style.outlineWidth == 0 && style.lipHeight == 0 && tint == Color{} && flash == 0;
  return plain ? std::optional(style.fill) : std::nullopt;
}

Bitmap Box::Paint(const Tools&, float density) const {
  const glm::ivec2 target = glm::max(glm::round(node.size * density), 1.f);
  const float radius = std::min(style.radius * density, std::min(target.x, target.y) / 2.f);
  const float line = style.outlineWidth * density, lip = style.lipHeight * density;

  // Only the corners need working out; the straight parts are stretched from them.
  const glm::ivec2 size = glm::min(target, glm::ivec2(2 * int(std::max(radius, line) + lip) + 5));
  const Vec2 half = Vec2(size) / 2.f;
  const float innerRadius = std::max(0.f, radius - line);
  Bitmap corners(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 point = Vec2{x, y} + 0.5f - half;
      Color color = style.fill;
      // The shape is tested as if shifted up by the lip's height; what it no longer covers shows
      // the lip. The condition on `y` keeps this away from the upper edge.
      if (lip > 0 && point.y > -lip)
        color = Mix(style.lip, color, Coverage(point + Vec2{0, lip}, half - line, innerRadius));
      if (line > 0) color = Mix(style.outline, color, Coverage(point, half - line, innerRadius));
      // Comes last, so that fill, lip and outline are all cut to the same outer edge.
      color.a = uint8_t(color.a * Coverage(point, half, radius));
      corners.At(x, y) = color;
    }
  }
  return corners.Stretched(target.x, target.y, size / 2);
}

}  // namespace quillmart
