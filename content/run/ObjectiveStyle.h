#pragma once
#include "engine/render/Color.h"

#include <glm/vec2.hpp>

// The objective's widgets: a column at the top left under the camp's bar and the resource
// balances, as wide as they are, clear of the stick (bottom left), the power-up bar (bottom
// centre) and the turret's hint (top centre). Units of an 800 x 800 canvas fitted to the screen
// like the run's frame, so the line and a kind's screen line up with the balances.
namespace Content::ObjectiveStyle {

inline constexpr glm::vec2 CanvasSize{800.0f, 800.0f};
inline constexpr glm::vec2 LinePosition{16.0f, -172.0f};
inline constexpr glm::vec2 LineSize{232.0f, 56.0f};
// A kind's own screen, under the line.
inline constexpr glm::vec2 KindPosition{16.0f, -236.0f};
inline constexpr glm::vec2 KindSize{232.0f, 40.0f};

inline constexpr Engine::Color Back{0.06f, 0.07f, 0.1f, 0.6f};
inline constexpr Engine::Color Text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color Fill{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr Engine::Color KindFill{0.35f, 0.75f, 1.0f, 1.0f};
inline constexpr Engine::Color Marker{1.0f, 0.95f, 0.8f, 1.0f};
inline constexpr Engine::Color Done{0.35f, 0.9f, 0.4f, 1.0f};
inline constexpr Engine::Color Briefing{0.1f, 0.11f, 0.15f, 0.92f};
inline constexpr Engine::Color Go{0.25f, 0.7f, 0.3f, 1.0f};
inline constexpr Engine::Color GoEdge{0.1f, 0.35f, 0.12f, 1.0f};

} // namespace Content::ObjectiveStyle
