/*
 * Holds the colours and the one layout size that the home scene's builders share. Colours are red,
 * green, blue and alpha from 0 to 1.
 */
#pragma once
#include "engine/render/Color.h"

// The home scene's palette and sizes (canvas units), in one place for tuning.
namespace Content::HomeStyle {

inline constexpr Engine::Color SkyTop{0.11f, 0.13f, 0.24f, 1.0f};
inline constexpr Engine::Color SkyBottom{0.23f, 0.14f, 0.09f, 1.0f};
inline constexpr Engine::Color RockFar{0.13f, 0.11f, 0.16f, 1.0f};
// Darker than RockFar, which sets the front row of rocks off from the back one.
inline constexpr Engine::Color RockNear{0.07f, 0.06f, 0.08f, 1.0f};
inline constexpr Engine::Color Title{1.0f, 0.79f, 0.26f, 1.0f};
inline constexpr Engine::Color TitleShadow{0.25f, 0.12f, 0.04f, 0.85f};
inline constexpr Engine::Color Text{0.93f, 0.92f, 0.96f, 1.0f};
inline constexpr Engine::Color TextDim{0.72f, 0.72f, 0.8f, 1.0f};
inline constexpr Engine::Color Accent{0.33f, 0.78f, 0.38f, 1.0f};
inline constexpr Engine::Color AccentEdge{0.2f, 0.5f, 0.24f, 1.0f};
inline constexpr Engine::Color Panel{0.15f, 0.16f, 0.23f, 1.0f};
inline constexpr Engine::Color PanelEdge{0.32f, 0.34f, 0.46f, 1.0f};
// White at a tenth of full opacity, so it lightens whatever lies behind it.
inline constexpr Engine::Color Chip{1.0f, 1.0f, 1.0f, 0.1f};
inline constexpr Engine::Color Track{0.08f, 0.08f, 0.12f, 1.0f};
inline constexpr Engine::Color SwitchOff{0.35f, 0.36f, 0.44f, 1.0f};
// Black at 60 percent, unrelated to the image named "Backdrop", which starts out white.
inline constexpr Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};

// The 780-wide title block leaves 10 units on either side of this square.
inline constexpr float ReferenceSide = 800.0f; // the square every screen shape fits around

} // namespace Content::HomeStyle
