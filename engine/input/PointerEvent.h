#pragma once
#include <glm/vec2.hpp>

namespace Engine {

// One pointer event. Positions are screen pixels with the origin at the bottom-left corner
// and y growing upward. Delta is the move since this pointer's previous event (zero on down).
struct PointerEvent {
  int PointerId = 0;
  glm::vec2 Position{0.0f};
  glm::vec2 Delta{0.0f};
};

// Handler priorities: higher runs first, so the UI sees a pointer before world input does.
namespace PointerPriority {
inline constexpr int World = 0;
inline constexpr int Ui = 100;
} // namespace PointerPriority

} // namespace Engine
