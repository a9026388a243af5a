#pragma once
#include "engine/render/Rect.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {
class Camera;
}

namespace Engine::Detail {

// One camera's matrices for a frame, and its frustum for culling.
struct CameraView {
  const Camera* Source = nullptr;
  glm::mat4 View{1.0f};
  glm::mat4 Projection{1.0f};
  glm::mat4 ViewProjection{1.0f};
  glm::vec3 Position{0.0f};
  glm::vec3 Forward{0.0f, 0.0f, 1.0f};
  bool Orthographic = false;
  uint32_t CullingMask = ~0u;
  Rect Pixels;
  std::array<glm::vec4, 6> Planes{};     // left, right, bottom, top, near, far
  std::array<glm::vec3, 6> AbsNormals{}; // |normal| of each plane, for boxes
  uint64_t Stamp = 0;                    // unique per camera per frame

  static CameraView From(const Camera& camera, uint64_t stamp);
  // False when the box lies wholly outside the frustum. Inline: culling calls it for every
  // renderer. Bottom and top come first, as a tall cave is mostly above or below the view.
  bool Sees(const glm::vec3& center, const glm::vec3& extents) const {
    for (size_t i : {2u, 3u, 0u, 1u, 4u, 5u}) {
      const glm::vec4& p = Planes[i];
      if (glm::dot(glm::vec3(p), center) + p.w + glm::dot(AbsNormals[i], extents) < 0.0f) return false;
    }
    return true;
  }
};

} // namespace Engine::Detail
