#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Kiv::UI {

// Keeps a UI rectangle on the screen position of a world object, after every frame's
// updates; hides the shown element while the target is behind the camera.
class WorldTargetPin : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Canvas> canvas;
  Engine::Handle<Engine::RectTransform> layoutRect;
  Engine::Handle<Engine::GameObject> guiElement;
  float smoothFactor = 1.0f;                         // 1 snaps, smaller trails, 0 stays
  Engine::Handle<Engine::GameObject> overrideTarget; // wins over the current target
  glm::vec3 offset{0.0f};
  bool constraintX = false;
  bool constraintY = false;

  void SetCanvas(Engine::Canvas* value);
  void SetCamera(Engine::Camera* camera);
  void SetTarget(Engine::Transform* target);

  void LateUpdate() override;

  // Where the rectangle wants to be for a screen point p (pixels) at canvas scale s on a
  // screen of this size: the anchored position that puts it over p.
  static glm::vec2 DesiredPosition(glm::vec2 p, float s, glm::vec2 screenSize, glm::vec2 anchorMax);

private:
  Engine::Transform* Target() const;
  void SetShown(bool shown);

  Engine::Handle<Engine::Camera> _activeCamera;
  Engine::Handle<Engine::GameObject> _currentTarget;
};

} // namespace Kiv::UI
