/*
 * Builds, inverts and combines affine maps held as two axes and an origin.
 */
#include "engine/core/geometry.h"

#include <glm/trigonometric.hpp>

namespace quillmart {

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees) {
  // Skips the trigonometry and keeps the zeros exact for upright maps.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 point) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {0, 0};
  const Vec2 offset = point - origin;
  // Solves for the point by Cramer's rule: with scale (2, 4) and origin (10, 0), the point (14, 8)
  // gives (16, 16) / 8 = (2, 2).
  return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute axes add up the extents: a 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

// The result applies inner first, then this map.
Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          Apply(inner.origin)};
}

}  // namespace quillmart
