/*
 * Switches modes by turning everything of both off and then activating what the new one needs. A
 * change requested before OnReady waits for _initialized. Dig's objects come on at once, while
 * Protect starts with only its camera and a subscription to the blend notifier, whose first event
 * brings in shooting, aiming and their screens. _blendToken is nonzero while that subscription
 * stands, and ClearMode drops it so that an abandoned switch cannot start the turret later.
 */
#include "gameplay/run/GameModeManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeKey.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hud/CrosshairScreen.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/run/CameraBlendCompleteNotifier.h"
#include "gameplay/run/FpsCameraController.h"
#include "gameplay/tutorial/ProtectTutorialScreen.h"
#include "gameplay/waves/DefendAreaController.h"
#include "lib/feedback/CameraShakeManager.h"
#include "lib/input/SingleJoystick.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "lib/ui/UIFrame.h"

#include <stdexcept>

namespace Gameplay {
namespace {

void SetActive(Engine::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

} // namespace

void GameModeManager::OnReady() {
  _initialized = true;
  ClearMode();
}

void GameModeManager::Change(GameMode gameMode) {
  if (_initialized) {
    InternalChange(gameMode);
    return;
  }
  // Each early request waits on its own, so several made before OnReady are all carried out, not
  // just the latest.
  Kiv::Toolbox::RoutineExtensions::WaitUntil(
      *this, [this] { return _initialized; }, [this, gameMode] { InternalChange(gameMode); });
}

void GameModeManager::InternalChange(GameMode gameMode) {
  // Repeating the current mode must not reach ClearMode, which would close the Protect screens and
  // make the turret wait for the blend again.
  if (_currentGameMode == gameMode) return;
  // Checked before anything is cleared, so a value outside the enum leaves the current mode
  // running.
  if (gameMode != GameMode::Dig && gameMode != GameMode::Protect) throw std::out_of_range("gameMode");
  ClearMode();
  Engine::VirtualCamera* modeCamera = gameMode == GameMode::Protect ? _defendCamera : _mainCamera;
  SetActive(modeCamera, true);
  if (gameMode == GameMode::Protect) {
    _blendToken = _cameraBlendCompleteNotifier->OnBlendComplete.Subscribe([this] { OnCameraBlendComplete(); });
  } else {
    SetActive(_heroController, true);
    SetActive(_defendAreaController, true);
    SetActive(_singleJoystick, true);
    SetActive(_powerUpBar, true);
  }
  Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(modeCamera);
  // Recorded at the end of the switch but before the blend is over: IsProtectMode is already true
  // while the turret is still off.
  _currentGameMode = gameMode;
}

void GameModeManager::ClearMode() {
  StopWaitingForBlend();
  SetActive(_mainCamera, false);
  SetActive(_defendCamera, false);
  SetActive(_heroController, false);
  SetActive(_defendAreaController, false);
  SetActive(_singleJoystick, false);
  SetActive(_powerUpBar, false);
  if (_shootController) {
    _shootController->SetEnabled(false);
    SetActive(_shootController, false);
  }
  if (_fpsCameraController) _fpsCameraController->SetEnabled(false);
  CloseWhenOpen<UI::CrosshairScreen>();
  CloseWhenOpen<UI::ProtectTutorialScreen>();
}

void GameModeManager::OnCameraBlendComplete() {
  // The notifier raises on every frame the camera stays live, so without this the screens would be
  // opened again each frame.
  StopWaitingForBlend();
  _shootController->SetEnabled(true);
  SetActive(_shootController, true);
  _fpsCameraController->SetEnabled(true);
  _uiFrame->Open<UI::CrosshairScreen>();
  _uiFrame->Open<UI::ProtectTutorialScreen>();
}

void GameModeManager::StopWaitingForBlend() {
  if (_blendToken && _cameraBlendCompleteNotifier)
    _cameraBlendCompleteNotifier->OnBlendComplete.Unsubscribe(_blendToken);
  _blendToken = 0;
}

// Screens of a frame that is not initialised yet are not open either.
template <class TScreen> void GameModeManager::CloseWhenOpen() {
  if (!_uiFrame || !_uiFrame->IsCreated(Engine::TypeKeyOf<TScreen>())) return;
  if (_uiFrame->Get<TScreen>().IsOpened()) _uiFrame->Close<TScreen>();
}

} // namespace Gameplay
