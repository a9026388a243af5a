#pragma once
#include "engine/render/Color.h"

// The upgrade screens' own colours and sizes (canvas units); the rest is the home palette.
namespace Content::UpgradeStyle {

inline constexpr Engine::Color ButtonFace{0.22f, 0.24f, 0.33f, 1.0f};
inline constexpr Engine::Color ButtonEdge{0.42f, 0.45f, 0.6f, 1.0f};
// A button the balance does not cover fades back.
inline constexpr Engine::Color ButtonDisabledTint{0.6f, 0.6f, 0.65f, 0.55f};
inline constexpr Engine::Color Repair{0.84f, 0.3f, 0.3f, 1.0f};
inline constexpr Engine::Color RepairEdge{0.52f, 0.16f, 0.16f, 1.0f};
inline constexpr Engine::Color Badge{0.33f, 0.78f, 0.38f, 1.0f};
inline constexpr Engine::Color BadgeEdge{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr float ButtonHeight = 96.0f;
inline constexpr float ButtonInset = 22.0f;
inline constexpr float ButtonSpacing = 12.0f;
inline constexpr float PanelWidth = 700.0f;
inline constexpr float BadgeSize = 64.0f;

} // namespace Content::UpgradeStyle
