#pragma once
// Small value types of the scene: 2- and 3-component vectors and RGBA colours.
// Positions are in CSS px with y growing upward; rotations are Euler degrees.

namespace tt::platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

// Components are not clamped: an alpha above 1 draws opaque (a fade that
// starts above 1 stays opaque for a while), the renderer clamps.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Colour&, const Colour&) = default;
  static constexpr Colour white() { return {1, 1, 1, 1}; }
  static constexpr Colour black() { return {0, 0, 0, 1}; }
  static constexpr Colour red() { return {1, 0, 0, 1}; }
  static constexpr Colour green() { return {0, 1, 0, 1}; }
  static constexpr Colour yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Colour clear() { return {0, 0, 0, 0}; }
};

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline Colour lerp(Colour a, Colour b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace tt::platform

namespace tt {
using namespace platform;
}
