#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace quillmart {

using Vec2 = glm::vec2;

/// The canvas has its origin at the centre and y pointing up.
inline const Vec2 kCanvasSize{1440, 2560};

/// Canvas units in one world unit, the measure of small offsets, jump heights and impulses.
constexpr float kWorldUnit = 256;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

inline Rect CanvasRect() { return Rect::Around({0, 0}, kCanvasSize); }

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns anticlockwise by `degrees`, then moves.
  static Transform Of(Vec2 position, Vec2 scale, float degrees);

  Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// The point that `Apply` maps to `point`; the origin if the map is collapsed.
  Vec2 Unapply(Vec2 point) const;
  /// The upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  Transform operator*(const Transform& inner) const;
  bool operator==(const Transform&) const = default;
};

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(alpha * 255 + 0.5f)};
  }
  auto operator<=>(const Color&) const = default;
};

namespace Util {
/// The point at `t` on the quadratic Bezier curve from `p0` to `p2` that bends towards `p1`.
inline Vec2 Bezier3(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}
}  // namespace Util

}  // namespace quillmart
