/*
 * Switches the game to Protect mode while something stays in the zone, starts a wave early during
 * the warning, and plays the zone's clips on wave events. The subscriptions made in OnReady last
 * until OnDestroy.
 */
#include "gameplay/waves/DefendAreaController.h"

#include "engine/anim/Animator.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/waves/IWaveConfigData.h"
#include "gameplay/waves/WaveManager.h"

namespace Gameplay {

void DefendAreaController::OnReady() {
  _subscribed = _waveManager;
  _waveStarted = _waveManager->OnWaveStarted.Subscribe([this] { Play(PulseClip); });
  _waveEnded = _waveManager->OnWaveEnded.Subscribe([this] { Play(IdleClip); });
}

void DefendAreaController::OnDestroy() {
  if (WaveManager* waves = _subscribed.Get()) {
    waves->OnWaveStarted.Unsubscribe(_waveStarted);
    waves->OnWaveEnded.Unsubscribe(_waveEnded);
  }
}

void DefendAreaController::OnTriggerStay(Engine::Collider&) {
  // Empty before OnReady and once the wave manager is gone; in both cases the raw _waveManager
  // below must not be used.
  if (!_subscribed) return;
  if (_waveManager->IsWarning() && _waveConfigData->ForceWaveEnabled()) {
    _gameModeManager->Change(GameMode::Protect);
    _waveManager->ForceStartWave();
  } else if (_waveManager->WaveInProgress()) {
    _gameModeManager->Change(GameMode::Protect);
  }
}

void DefendAreaController::Play(std::string_view clip) {
  if (pulseAnimation) pulseAnimation->Play(clip);
}

} // namespace Gameplay
