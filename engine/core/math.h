/*
 * Small value types for vectors, integer cells and colours, with arithmetic that works component
 * by component. Nothing is clamped or checked along the way, so callers keep values in range
 * themselves. Int2 also has an ordering and a hash, which let it key both sorted and unordered
 * containers.
 */
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison: values that differ only by rounding are unequal, and a NaN component makes a
  // vector unequal to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  // Component-wise product, as scales combine.
  constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    // A zero vector comes back as zero instead of being divided by 0; (3, 4, 0) has length 5 and
    // gives (0.6, 0.8, 0).
    return l > 0 ? *this / l : Vec3{};
  }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  // `t` isn't limited to 0..1: going from 2 to 4 with t = 1.5 gives 5.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Two 32-bit signed integers: battle cells, directions, map cells.
struct Int2 {
  int32_t x = 0, y = 0;
  constexpr Int2() = default;
  constexpr Int2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Signed overflow is undefined behaviour, so results must fit in 32 bits.
  constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
  constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
  constexpr Int2 operator*(int32_t k) const { return {x * k, y * k}; }
  constexpr Int2 operator-() const { return {-x, -y}; }
  Int2& operator+=(Int2 o) { x += o.x; y += o.y; return *this; }
  constexpr bool operator==(const Int2&) const = default;
  // Orders by x, then y: (1, 9) comes before (2, 0).
  constexpr auto operator<=>(const Int2&) const = default;
};

// Colour as four floats in 0..1.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Rgba() = default;
  constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Rgba&) const = default;
  // Tints one colour by another: white changes nothing, and two alphas of 0.5 give 0.25.
  constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Rgba White() { return {1, 1, 1, 1}; }
  static constexpr Rgba Black() { return {0, 0, 0, 1}; }
  static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
  static Rgba Lerp(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

// NaN fails both comparisons and is returned unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine

template <>
struct std::hash<engine::Int2> {
  size_t operator()(const engine::Int2& v) const noexcept {
    // Packs x into the high half and y into the low half, so different cells give different keys.
    // The uint32_t casts stop a negative y from spreading its sign bits over x: (1, -1) becomes
    // 0x00000001FFFFFFFF.
    return std::hash<uint64_t>()((uint64_t(uint32_t(v.x)) << 32) | uint32_t(v.y));
  }
};
