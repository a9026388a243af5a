#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// Looks along its transform's forward (+z). Screen points are pixels from the bottom-left of
// the screen with z the distance in front of the camera in world units; viewport points are
// 0..1 across the camera's viewport rectangle, with the same z.
class Camera : public Component {
public:
  // Editor-set.
  float fieldOfView = 60.0f; // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f; // half the view height in world units
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;            // cameras draw in increasing depth
  Rect viewportRect{0, 0, 1, 1}; // normalised
  uint32_t cullingMask = ~0u;    // bit per object layer

  ~Camera() override;

  // The enabled camera that draws first (lowest depth): the view the player sees.
  static Camera* Main();
  static const std::vector<Camera*>& AllCameras();

  Rect PixelRect() const;
  float Aspect() const;
  glm::mat4 ViewMatrix() const; // world to camera
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;

private:
  int _slot = -1;
};

} // namespace Engine
