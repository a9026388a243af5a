#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

/// What a camera clears its viewport to before it draws.
enum class CameraClearFlags {
  SolidColor, ///< backgroundColor and depth
  DepthOnly,  ///< depth only: draws over the cameras before it
  Nothing     ///< nothing
};

/// Looks along its transform's forward (+z). Screen points are pixels from the bottom-left of
/// the screen with z the distance in front of the camera in metres; viewport points are
/// 0..1 across the camera's viewport rectangle, with the same z.
class Camera : public Component {
public:
  // Editor-set.
  float fieldOfView = 60.0f;                                  ///< vertical, degrees (perspective only)
  float nearClipPlane = 0.3f;                                 ///< metres in front of the camera
  float farClipPlane = 1000.0f;                               ///< metres in front of the camera
  bool orthographic = false;                                  ///< parallel projection instead of perspective
  float orthographicSize = 5.0f;                              ///< half the view height in metres (orthographic only)
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor; ///< what is cleared before drawing
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};           ///< the clear colour (SolidColor)
  float depth = 0.0f;                                         ///< cameras draw in increasing depth
  Rect viewportRect{0, 0, 1, 1};                              ///< the part of the screen drawn into, 0..1
  uint32_t cullingMask = ~0u;                                 ///< bit per object layer drawn

  /// Leaves the camera list.
  ~Camera() override;

  /// The enabled camera that draws first (lowest depth): the view the player sees.
  static Camera* Main();
  /// Enabled cameras, in no particular order.
  static const std::vector<Camera*>& AllCameras();

  /// The viewport rectangle in screen pixels.
  Rect PixelRect() const;
  /// Viewport width over height in pixels; 1 for an empty viewport.
  float Aspect() const;
  /// World to camera.
  glm::mat4 ViewMatrix() const;
  /// Camera to clip space (GL's -1..1 depth).
  glm::mat4 ProjectionMatrix() const;
  /// World to clip space.
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  /// A world point (metres) to pixels, z the distance in front of the camera in metres.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  /// A world point (metres) to 0..1 across the viewport, z the distance in front in metres.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  /// Pixels to 0..1 across the viewport; z passes through.
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  /// 0..1 across the viewport to pixels; z passes through.
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  /// The world point (metres) at a viewport point, z metres in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  /// The world point (metres) at a screen point, z metres in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  /// From the near plane through the point (0..1 across the viewport).
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  /// From the near plane through the point (pixels).
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  /// Joins the camera list.
  void OnEnable() override;
  /// Leaves the camera list.
  void OnDisable() override;

private:
  int _slot = -1;
};

} // namespace Engine
