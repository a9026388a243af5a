#pragma once
#include "engine/render/RibbonPoint.h"
#include "engine/render/detail/CameraView.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine::Detail {

// One corner of a camera-facing particle quad or strip, as the sprite shader reads it.
struct SpriteVertex {
  glm::vec3 Position;     // world, metres
  glm::vec2 UV;           // across the quad, or along (x) and across (y) the strip
  glm::u8vec4 Color;      // tint, 0..255
  glm::vec2 Shape{-1, 0}; // x: a particle's roundness (0 square .. 1 disc), below 0 for strips; y: SpriteBlend
};

// How a sprite's colour meets the frame; all blended sprites share one premultiplied blend.
enum SpriteBlend { SpriteAlpha = 0, SpriteAdditive = 1, SpriteOpaque = 2 };

// Turns points into a strip facing the camera: two triangles per segment.
void AppendRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, std::vector<SpriteVertex>& out);

} // namespace Engine::Detail
