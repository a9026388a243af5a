#pragma once
#include <cstddef>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iosfwd>
#include <string>

namespace Gameplay {

// An integer cell of the cave grid. Cell (x, y) is drawn at world (x, y); y grows upward.
struct IntVec2 {
  int32_t x = 0;
  int32_t y = 0;

  static const IntVec2 Zero;
  static const IntVec2 One;
  static const IntVec2 Invalid;

  constexpr IntVec2() = default;
  constexpr IntVec2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Truncates towards zero.
  constexpr IntVec2(float x_, float y_) : x(static_cast<int32_t>(x_)), y(static_cast<int32_t>(y_)) {}
  explicit constexpr IntVec2(glm::vec2 v) : IntVec2(v.x, v.y) {}

  constexpr IntVec2 operator+(IntVec2 o) const { return {x + o.x, y + o.y}; }
  constexpr IntVec2 operator-(IntVec2 o) const { return {x - o.x, y - o.y}; }
  constexpr IntVec2 operator*(int32_t k) const { return {x * k, y * k}; }
  constexpr IntVec2 operator/(int32_t k) const { return {x / k, y / k}; }
  constexpr IntVec2 operator%(int32_t k) const { return {x % k, y % k}; }
  constexpr IntVec2& operator+=(IntVec2 o) { return *this = *this + o; }
  constexpr IntVec2& operator-=(IntVec2 o) { return *this = *this - o; }
  constexpr bool operator==(const IntVec2&) const = default;

  glm::vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  glm::vec3 ToVector3(float zOffset = 0.0f) const { return {static_cast<float>(x), static_cast<float>(y), zOffset}; }

  static float Distance(IntVec2 a, IntVec2 b);
  // The cell under a world position: x and y rounded to the nearest integer, halves to even.
  static IntVec2 ToIntVec2(const glm::vec3& position);

  // "(3, -7)"
  std::string ToString() const;
};

inline constexpr IntVec2 IntVec2::Zero{0, 0};
inline constexpr IntVec2 IntVec2::One{1, 1};
inline constexpr IntVec2 IntVec2::Invalid{-1, -1};

std::ostream& operator<<(std::ostream& os, IntVec2 v);

} // namespace Gameplay

template <> struct std::hash<Gameplay::IntVec2> {
  size_t operator()(Gameplay::IntVec2 v) const noexcept {
    // Mix both halves so neighbouring cells spread over buckets.
    uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return static_cast<size_t>(k);
  }
};

// Log lines format cells as their text form: Log::Info("Tile added {0}", cell).
template <> struct fmt::formatter<Gameplay::IntVec2> : fmt::formatter<std::string_view> {
  auto format(Gameplay::IntVec2 v, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(v.ToString(), ctx);
  }
};
