#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/hero/IGameModeSource.h"
#include "gameplay/run/GameMode.h"
#include "gameplay/run/InjectConstant.h"

#include <optional>

namespace Engine {
class VirtualCamera;
}
namespace Kiv::Inputs {
class SingleJoystick;
}
namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class DefendAreaController;
class FpsCameraController;
class HeroController;
class ShootController;
namespace Utils {
class CameraBlendCompleteNotifier;
}
namespace PowerUps {
class PowerUpBar;
}

// Switches the run between Dig (the hero, its controls and the power-up bar under the main camera) and Protect
// (the view blends to the turret; aiming and firing start once the blend has finished).
class GameModeManager final : public Engine::Component, public Kiv::Injection::IInjectionReady, public IGameModeSource {
  KIV_INJECTABLE(GameModeManager);

public:
  // Switches at once when ready; a request made earlier waits until then.
  void Change(GameMode gameMode);
  // Empty until the first switch.
  std::optional<GameMode> CurrentGameMode() const { return _currentGameMode; }
  bool IsProtectMode() const override { return _currentGameMode == GameMode::Protect; }

  // Everything of both modes starts off.
  void OnReady() override;

private:
  void InternalChange(GameMode gameMode);
  void ClearMode();
  void OnCameraBlendComplete();
  void StopWaitingForBlend();
  template <class TScreen> void CloseWhenOpen();

  Engine::VirtualCamera* _mainCamera = nullptr;
  Engine::VirtualCamera* _defendCamera = nullptr;
  Utils::CameraBlendCompleteNotifier* _cameraBlendCompleteNotifier = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  ShootController* _shootController = nullptr;
  HeroController* _heroController = nullptr;
  DefendAreaController* _defendAreaController = nullptr;
  FpsCameraController* _fpsCameraController = nullptr;
  Kiv::Inputs::SingleJoystick* _singleJoystick = nullptr;
  PowerUps::PowerUpBar* _powerUpBar = nullptr;

  bool _initialized = false;
  std::optional<GameMode> _currentGameMode;
  Engine::EventToken _blendToken = 0;
};

KIV_INJECT_POINTS(GameModeManager, void, KIV_INJECT(_mainCamera, InjectConstant::MainCamera),
                  KIV_INJECT(_defendCamera, InjectConstant::DefendCamera),
                  KIV_INJECT(_cameraBlendCompleteNotifier, InjectConstant::DefendCamera), KIV_INJECT(_uiFrame),
                  KIV_INJECT(_shootController), KIV_INJECT(_heroController), KIV_INJECT(_defendAreaController),
                  KIV_INJECT(_fpsCameraController), KIV_INJECT(_singleJoystick), KIV_INJECT(_powerUpBar));

} // namespace Gameplay
