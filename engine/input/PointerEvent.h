#pragma once
#include <glm/vec2.hpp>

namespace Engine {

/// One pointer event. Positions are screen pixels with the origin at the bottom-left corner
/// and y growing upward. Delta is the move since this pointer's previous event (zero on down).
struct PointerEvent {
  int PointerId = 0;        ///< stable while the pointer is down
  glm::vec2 Position{0.0f}; ///< screen pixels
  glm::vec2 Delta{0.0f};    ///< pixels since the previous event of this pointer
};

/// Handler priorities: higher runs first, so the UI sees a pointer before world input does.
namespace PointerPriority {
inline constexpr int World = 0; ///< world input: joysticks, aiming
inline constexpr int Ui = 100;  ///< the UI, which takes pointers that land on it
} // namespace PointerPriority

} // namespace Engine
