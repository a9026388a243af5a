#pragma once
#include <cstdint>

namespace Gameplay {

// How an attacker's touch turns into hits.
enum class CollisionMode : uint8_t {
  // Once on the first frame of overlap, and again only after the overlap broke for a frame.
  Enter = 0,
  // On every frame of overlap.
  Move = 1,
};

} // namespace Gameplay
