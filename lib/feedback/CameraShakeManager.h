#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kiv::VuvivOre {

class CameraShakeData;

// Runs the scene's one camera shake: a new shake replaces the running one, and each ends
// after its duration in real time. Made on first use in each scene.
class CameraShakeManager : public Engine::Component {
public:
  static CameraShakeManager& Instance();
  static bool HasInstance() { return _instance != nullptr; }

  // The camera shaken when a shake names none (the game mode's camera); its noise is stilled.
  void SetDefaultCamera(Engine::VirtualCamera* camera);
  void Shake(const CameraShakeData& data, Engine::VirtualCamera* camera = nullptr);
  // The camera being shaken, or none.
  Engine::VirtualCamera* CurrentCamera() const { return _currentShaker.Get(); }

  // Ends the shake by the real clock, so that it ends while the game is paused too.
  void Update() override;
  void OnDestroy() override;

private:
  void ClearShake();

  static inline CameraShakeManager* _instance = nullptr;
  Engine::Handle<Engine::VirtualCamera> _defaultShaker;
  Engine::Handle<Engine::VirtualCamera> _currentShaker;
  double _currentShakeEnd = 0.0;
};

} // namespace Kiv::VuvivOre
