/*
 * Builds, inverts and bounds the affine maps that place nodes and quads.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace mervaline {

Transform Transform::Of(Vec2 position, float degrees, Scale scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // Clockwise with y up: at 90 degrees the x axis (1, 0) goes to (0, -1).
  return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Vec2 Transform::Undo(Vec2 p) const {
  // The determinant of the two axes. When it is zero the result is NaN, which fails every
  // comparison, so Rect::Contains is false for it.
  const float area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // No point maps back into something that has been flattened.
  if (area == 0) return {NAN, NAN};
  const Vec2 v = p - origin;
  return {(v.x * y_axis.y - v.y * y_axis.x) / area, (v.y * x_axis.x - v.x * x_axis.y) / area};
}

Rect Transform::Bounds(Size size) const {
  const Vec2 across = x_axis * size.width;
  const Vec2 up = y_axis * size.height;
  // A negative part of either edge moves the left or bottom side: mirrored, a width of 10 starts
  // at origin.x - 10.
  return {origin.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
          origin.y + std::min(across.y, 0.F) + std::min(up.y, 0.F),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

}  // namespace mervaline
