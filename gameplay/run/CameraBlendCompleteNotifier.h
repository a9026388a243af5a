#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Gameplay::Utils {

// Tells when a virtual camera shows on its own: raised on every frame in which the brain that
// drives the camera is not blending and the camera is live. A subscriber that wants it once
// unsubscribes in its handler.
class CameraBlendCompleteNotifier final : public Engine::Component {
public:
  Engine::Event<> OnBlendComplete;

  // Editor-set.
  Engine::VirtualCamera* virtualCamera = nullptr;

  void Update() override;

private:
  // Found on first use: the brain is on the real camera, made elsewhere in the scene.
  Engine::Handle<Engine::CameraBrain> _brain;
};

} // namespace Gameplay::Utils
