/*
 * Describes a block of grid cells by its inclusive edges and offers measuring, hit tests, merging,
 * row-by-row indexing and range-for iteration over it. Sizes and indices are computed from the
 * four stored edges on each call, so an edge can change without anything else being updated.
 * IsEmpty guards begin, so a loop over an inverted rectangle visits nothing. Stream and fmt output
 * both go through ToString.
 */
#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <string>

namespace Gameplay {

// An inclusive rectangle of cells: minX..maxX by minY..maxY.
struct IntRect {
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t maxX = 0;
  int32_t maxY = 0;

  static const IntRect Zero;

  // A default rectangle is the single cell (0, 0), not an empty one: Width() is 0 - 0 + 1 = 1.
  constexpr IntRect() = default;
  // The - 1 turns a size into an inclusive edge: x = 0 and width = 16 give maxX = 15. A width or
  // height of 0 gives an empty rectangle.
  constexpr IntRect(int32_t x, int32_t y, int32_t width, int32_t height)
      : minX(x), minY(y), maxX(x + width - 1), maxY(y + height - 1) {}
  static constexpr IntRect FromMinMax(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
    IntRect r;
    r.minX = minX;
    r.minY = minY;
    r.maxX = maxX;
    r.maxY = maxY;
    return r;
  }

  constexpr int32_t X() const { return minX; }
  constexpr int32_t Y() const { return minY; }
  constexpr IntVec2 Position() const { return {minX, minY}; }
  constexpr IntVec2 Min() const { return {minX, minY}; }
  constexpr IntVec2 Max() const { return {maxX, maxY}; }
  constexpr int32_t Width() const { return maxX - minX + 1; }
  constexpr int32_t Height() const { return maxY - minY + 1; }
  constexpr IntVec2 Size() const { return {Width(), Height()}; }
  constexpr int32_t Count() const { return Width() * Height(); }
  // For an even size this is the higher of the two middle cells: 0..15 gives 0 + 16 / 2 = 8.
  constexpr IntVec2 Center() const { return {minX + Width() / 2, minY + Height() / 2}; }

  constexpr bool IsSingleCell() const { return maxX == minX && maxY == minY; }
  constexpr bool Contains(IntVec2 c) const { return minX <= c.x && c.x <= maxX && minY <= c.y && c.y <= maxY; }
  constexpr bool IsCorner(IntVec2 c) const { return (c.x == minX || c.x == maxX) && (c.y == minY || c.y == maxY); }

  // Index of a cell given relative to the rectangle's origin (the minimum is not subtracted).
  constexpr int32_t IndexOf(IntVec2 c) const { return IndexOf(c.x, c.y); }
  constexpr int32_t IndexOf(int32_t x, int32_t y) const { return y * Width() + x; }
  // Inverse of IndexOf for indices from 0 to Count() - 1, so the cell is relative to the origin
  // too: with width 16, index 35 gives q = 2 and cell (3, 2). The width must not be 0.
  constexpr IntVec2 IndexToCell(int32_t index) const {
    const int32_t q = index / Width();
    return {index - Width() * q, q};
  }

  // Lower limit is the origin, upper limit the bounds' maximum.
  void Clip(const IntRect& bounds);
  void Expand(int32_t n);
  void Contract(int32_t n);
  constexpr IntRect Union(const IntRect& o) const {
    return FromMinMax(minX < o.minX ? minX : o.minX, minY < o.minY ? minY : o.minY, maxX > o.maxX ? maxX : o.maxX,
                      maxY > o.maxY ? maxY : o.maxY);
  }

  constexpr bool operator==(const IntRect&) const = default;
  constexpr bool Equals(const IntRect& o) const { return *this == o; }

  // "(X= 0, Y=-4, Width=16, Height=16)"
  std::string ToString() const;

  // Visits rows from minY up to maxY, each row from minX to maxX.
  class Iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = IntVec2;
    using difference_type = std::ptrdiff_t;
    using pointer = const IntVec2*;
    using reference = IntVec2;

    constexpr Iterator() = default;
    constexpr Iterator(IntVec2 cell, int32_t minX, int32_t maxX) : _cell(cell), _minX(minX), _maxX(maxX) {}
    constexpr IntVec2 operator*() const { return _cell; }
    constexpr Iterator& operator++() {
      if (++_cell.x > _maxX) {
        _cell.x = _minX;
        ++_cell.y;
      }
      return *this;
    }
    constexpr Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    // Compares the cell alone, so it is meaningful only between iterators of the same rectangle.
    constexpr bool operator==(const Iterator& o) const { return _cell == o._cell; }

  private:
    IntVec2 _cell;
    int32_t _minX = 0;
    int32_t _maxX = 0;
  };

  constexpr bool IsEmpty() const { return maxX < minX || maxY < minY; }
  constexpr Iterator begin() const { return IsEmpty() ? end() : Iterator({minX, minY}, minX, maxX); }
  // The cell that ++ reaches after (maxX, maxY): x wraps to minX and y becomes maxY + 1.
  constexpr Iterator end() const { return Iterator({minX, maxY + 1}, minX, maxX); }
};

inline constexpr IntRect IntRect::Zero{};

std::ostream& operator<<(std::ostream& os, const IntRect& r);

} // namespace Gameplay

// Inherits the string_view formatter so that width and alignment specs apply to the text.
template <> struct fmt::formatter<Gameplay::IntRect> : fmt::formatter<std::string_view> {
  auto format(const Gameplay::IntRect& r, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(r.ToString(), ctx);
  }
};
