#pragma once

#include <cmath>

namespace mervaline {

// A point or an offset. The origin is at the lower left, and y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Size&) const = default;
};

// One number scales both ways; a negative one mirrors.
struct Scale {
  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float across, float up) : x(across), y(up) {}
  constexpr bool operator==(const Scale&) const = default;

  float x;
  float y;
};

// Edges count as inside, so even an empty rectangle can be hit.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr bool Intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// An affine map: where the x axis, the y axis and the origin go.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{};

  static Transform Translation(Vec2 by) { return {.origin = by}; }
  // Scales, then turns clockwise by `degrees`, then moves.
  static Transform Of(Vec2 position, float degrees, Scale scale);

  Vec2 Turn(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
  Vec2 Undo(Vec2 p) const;
  // The axis-aligned box around a rectangle of that size at the origin.
  Rect Bounds(Size size) const;
  Transform operator*(const Transform& inner) const {
    return {Turn(inner.x_axis), Turn(inner.y_axis), Apply(inner.origin)};
  }
};

}  // namespace mervaline
