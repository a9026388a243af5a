/*
 * Polls the wave manager and acts only when one of its two flags differs from the value kept from
 * the last update.
 */
#include "content/run/WaveCues.h"

#include "engine/anim/Animator.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/audio/AudioData.h"

namespace Content {

void WaveCues::Update() {
  if (!_waveManager) return;
  const bool warning = _waveManager->IsWarning();
  if (warning && !_warning) {
    if (warningSfx) warningSfx->Play();
    if (zonePulse) zonePulse->Play(Gameplay::DefendAreaController::PulseClip);
  }
  // Stored on every update, so the cue can sound again only after the warning has dropped.
  _warning = warning;

  const bool wave = _waveManager->WaveInProgress();
  if (wave != _wave && calmMusic) {
    if (wave)
      calmMusic->Stop();
    else
      calmMusic->Play();
  }
  _wave = wave;
}

} // namespace Content
