#pragma once
#include <glm/glm.hpp>

namespace Engine {

/// RGBA as written to the screen (no gamma conversion), each channel 0..1; emission may exceed 1.
using Color = glm::vec4;

/// A few opaque colours and a clear one.
namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace Colors

/// 0..255 channels, as pixels are stored; channels are clamped to 0..1 first.
glm::u8vec4 ToBytes(const Color& c);

} // namespace Engine
