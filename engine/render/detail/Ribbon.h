#pragma once
#include "engine/render/RibbonPoint.h"
#include "engine/render/detail/CameraView.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine::Detail {

struct LineVertex {
  glm::vec3 Position;
  glm::vec2 UV;
  glm::u8vec4 Color;
};

// Turns points into a strip facing the camera: two triangles per segment.
void AppendRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, std::vector<LineVertex>& out);

} // namespace Engine::Detail
