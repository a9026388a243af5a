/*
 * Polls the camera's brain every frame and raises the event while no blend runs and the camera is
 * live.
 */
#include "gameplay/run/CameraBlendCompleteNotifier.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Gameplay::Utils {

void CameraBlendCompleteNotifier::Update() {
  if (!virtualCamera) return;
  // The search is repeated each frame until it yields a brain.
  if (!_brain) _brain = Engine::CameraBrain::Find(*virtualCamera);
  const Engine::CameraBrain* brain = _brain.Get();
  if (brain && !brain->IsBlending() && brain->IsLive(*virtualCamera)) OnBlendComplete.Raise();
}

} // namespace Gameplay::Utils
