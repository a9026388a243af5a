#pragma once
#include <array>
#include <cstdint>

namespace Engine {

/// Three fingers going down within a short window, the touch gesture that opens the debug
/// panel. It fires once per gesture: again only after every finger has been lifted.
class ThreeFingerTap {
public:
  /// Fingers the gesture needs.
  static constexpr int Fingers = 3;
  /// Milliseconds within which all of them must go down.
  static constexpr uint32_t WindowMs = 300;

  /// Times are SDL event timestamps (milliseconds). True when this finger completes the tap.
  bool Down(int64_t touch, int64_t finger, uint32_t timeMs);
  /// A finger lifted; once none is held, the next gesture may fire.
  void Up(int64_t touch, int64_t finger);
  /// Forgets every finger.
  void Reset();

  /// Fingers down now (at most 10 are tracked).
  int Held() const { return _count; }

private:
  struct Touch {
    int64_t Device;
    int64_t Finger;
    uint32_t Time;
  };
  int IndexOf(int64_t touch, int64_t finger) const;
  int RecentCount(uint32_t now) const;

  // More fingers than a hand has are not tracked.
  std::array<Touch, 10> _held{};
  int _count = 0;
  bool _fired = false;
};

} // namespace Engine
