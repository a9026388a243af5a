#pragma once

namespace Engine {
class VirtualCamera;
}

namespace Kiv::VuvivOre {

// A camera shake: the noise amplitude a virtual camera gets, for a time in real seconds (so
// it also ends while the game is paused).
class CameraShakeData {
public:
  // Editor-set.
  float AmplitudeGain = 1.0f;
  float Duration = 0.25f;

  // Shakes camera, or the current default camera when none is given.
  void Shake(Engine::VirtualCamera* camera = nullptr) const;
};

} // namespace Kiv::VuvivOre
