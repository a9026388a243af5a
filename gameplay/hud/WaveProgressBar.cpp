/*
 * Drives the wave countdown by events and polling together: the manager's start and end events
 * fire the animator's triggers, while Update reads the manager each frame for what to show and how
 * much time is left. _isWarning remembers that the warning trigger went out, so it is not sent
 * again every frame.
 */
#include "gameplay/hud/WaveProgressBar.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameplay/waves/IWaveConfigData.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/toolbox/TimeUtils.h"

#include <algorithm>
#include <cmath>

namespace Gameplay {
namespace {
void SetShown(Engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
} // namespace

void WaveProgressBar::OnReady() {
  _waves = _waveManager;
  _startedToken = _waveManager->OnWaveStarted.Subscribe([this] { SetTrigger(AttackTrigger); });
  _endedToken = _waveManager->OnWaveEnded.Subscribe([this] { SetTrigger(IdleTrigger); });
  SetTrigger(IdleTrigger);
}

void WaveProgressBar::OnEnable() {
  // A warning still on when the bar is enabled again has to be announced anew, as the animator is
  // sent back to idle.
  _isWarning = false;
  SetTrigger(IdleTrigger);
}

void WaveProgressBar::Update() {
  const bool running = _waveManager && _waveManager->IsRunning();
  SetShown(body.Get(), running);
  if (!running) return;
  const bool wave = _waveManager->WaveInProgress();
  SetShown(waveLabel.Get(), wave);
  SetShown(countdown.Get(), !wave);
  Engine::Slider* slider = sliderBar.Get();
  if (wave) {
    _isWarning = false;
    if (slider) slider->SetValue(0.0f);
    return;
  }
  const double interval = _waveConfigData->WaveInterval();
  const double elapsed = Engine::Time::TimeSinceStart() - _waveManager->WaveCompleteTime();
  // An overdue wave leaves 0, not a negative time. With an interval of 30 and 12.4 seconds gone,
  // 17.6 are left: the slider stands at about 0.59 and the clock is given 18.
  const double left = std::max(0.0, interval - elapsed);
  if (slider) slider->SetValue(interval > 0.0 ? float(left / interval) : 0.0f);
  // Whole seconds rounded up, so the clock reads 00:00 only when the wave is due.
  if (Engine::Label* text = timeText.Get())
    text->SetText(Kiv::Toolbox::TimeUtils::GetTimeString(Kiv::Toolbox::TimeSpan(std::ceil(left))));
  if (_waveManager->IsWarning() && !_isWarning) {
    _isWarning = true;
    SetTrigger(WarningTrigger);
  }
}

void WaveProgressBar::SetTrigger(const char* trigger) {
  if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void WaveProgressBar::OnDestroy() {
  if (WaveManager* waves = _waves.Get()) {
    waves->OnWaveStarted.Unsubscribe(_startedToken);
    waves->OnWaveEnded.Unsubscribe(_endedToken);
  }
}

} // namespace Gameplay
