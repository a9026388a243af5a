/*
 * Runs the wave cycle as a state machine: each frame Step checks the current phase and moves on
 * once its wait is over, from Interval through StartDelay, Spawning and Clearing back to Interval.
 * Waits are kept as absolute game times and compared with Now(). Step and ForceStartWave do
 * nothing until OnReady, but Run may come earlier and its interval counts from that call.
 */
#include "gameplay/waves/WaveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/enemies/EnemyCreateInfo.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/waves/IWaveConfigData.h"
#include "lib/audio/AudioData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gameplay {
namespace {
double Now() { return Engine::Time::TimeSinceStart(); }

// The curve's value counts whole enemies only: 4.5 is four, anything below one is none.
int32_t WholeEnemies(float count) {
  // The negated comparison also turns NaN into 0.
  if (!(count >= 1.0f)) return 0;
  // As a float this rounds to 2^30, which fits an int32_t; the full maximum would round up to 2^31
  // and overflow the cast.
  constexpr auto most = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
  return static_cast<int32_t>(std::floor(std::min(count, most)));
}
} // namespace

void WaveManager::Run() {
  if (_isRunning) return;
  _isRunning = true;
  _waveCompleteTime = Now();
  ShowAlert(false);
  _phase = Phase::Interval;
  EnsureStepping();
}

void WaveManager::ForceStartWave() {
  // The warning is not checked here; the caller decides when forcing is allowed.
  if (!_ready || _waveInProgress) return;
  StartWave(false);
}

void WaveManager::OnExit() {
  if (musicAudioData) musicAudioData->StopNow();
}

bool WaveManager::IsWarning() const {
  if (!_isRunning || _waveInProgress || !_waveConfigData) return false;
  // With an interval of 60 and a warning time of 10, the warning begins just after 50 seconds, and
  // a negative rest still counts as warning.
  const double left = _waveConfigData->WaveInterval() - (Now() - _waveCompleteTime);
  return left < _waveConfigData->WaveWarningTime();
}

void WaveManager::OnReady() { _ready = true; }

void WaveManager::OnEnable() {
  // The phase outlives a disable, so the cycle resumes where it stood; an end time that passed
  // meanwhile is acted on at the next step.
  if (_phase != Phase::Idle) EnsureStepping();
}

void WaveManager::OnDisable() { _cycle = 0; }

// Leaving the scene mid-wave fades the music out like the scene's own.
void WaveManager::OnDestroy() {
  if (musicAudioData) musicAudioData->Stop();
}

void WaveManager::StartWave(bool startDelay) {
  // Set before the event is raised, so listeners already see the wave in progress.
  _waveInProgress = true;
  ShowAlert(true);
  Engine::Log::Info("Start wave {0}", _waveCompleteCount);
  if (musicAudioData) musicAudioData->Play();
  OnWaveStarted.Raise();
  if (startDelay) {
    _phase = Phase::StartDelay;
    _waitEnd = Now() + _waveConfigData->WaveStartDelay();
  } else {
    BeginSpawning();
  }
  EnsureStepping();
}

void WaveManager::BeginSpawning() {
  _enemiesLeft = WholeEnemies(_waveConfigData->EnemyCount().GetValue(static_cast<float>(_waveCompleteCount)));
  SpawnNext();
}

void WaveManager::SpawnNext() {
  // Reached when the curve gives no enemies: the wave goes straight to Clearing.
  if (_enemiesLeft <= 0) {
    _phase = Phase::Clearing;
    return;
  }
  // Counted before the draw, so a draw that yields no enemy still uses up one of the wave's spawns
  // and the wave cannot stall.
  --_enemiesLeft;
  const WaveData& wave = _waveConfigData->Waves()[static_cast<size_t>(_waveIndex)];
  if (const auto* loot = Kiv::Data::LootTableData<EnemyData>::Drop(wave.EnemyTable, false); loot && loot->lootType) {
    EnemyCreateInfo info;
    info.EnemyData = loot->lootType;
    info.Hp = loot->lootType->BaseHp() * _gameInfo->enemyHpMultiplier;
    info.AttackPowerMultiplier = _gameInfo->enemyAttackPowerMultiplier;
    _enemyManager->Create(info);
  }
  if (_enemiesLeft > 0) {
    _phase = Phase::Spawning;
    _waitEnd = Now() + Engine::Random::Gameplay().Range(wave.MinIntervalTime, wave.MaxIntervalTime);
  } else {
    _phase = Phase::Clearing;
  }
}

void WaveManager::EndWave() {
  Engine::Log::Info("Wave {0} complete", _waveCompleteCount);
  _waveCompleteTime = Now();
  ++_waveCompleteCount;
  const auto last = static_cast<int32_t>(_waveConfigData->Waves().size()) - 1;
  // Stays on the last entry: with three waves the index runs 0, 1, 2, 2, while _waveCompleteCount
  // keeps growing and feeds the enemy curve.
  _waveIndex = std::min(_waveIndex + 1, last);
  _gameModeManager->Change(GameMode::Dig);
  _waveInProgress = false;
  ShowAlert(false);
  _phase = Phase::Interval;
  if (musicAudioData) musicAudioData->Stop();
  // Raised last, when the count, the flag and the phase already describe the new interval.
  OnWaveEnded.Raise();
}

bool WaveManager::Step() {
  if (!_ready) return false;
  const double now = Now();
  switch (_phase) {
  case Phase::Idle:
    break;
  case Phase::Interval:
    if (now >= _waveCompleteTime + _waveConfigData->WaveInterval()) StartWave(true);
    break;
  case Phase::StartDelay:
    if (now >= _waitEnd) BeginSpawning();
    break;
  case Phase::Spawning:
    if (now >= _waitEnd) SpawnNext();
    break;
  case Phase::Clearing:
    if (_enemyManager->EnemyCount() == 0) EndWave();
    break;
  }
  return false;
}

void WaveManager::EnsureStepping() {
  // A nonzero id means the routine is already started; a second one would step the cycle twice a
  // frame.
  if (_cycle == 0) _cycle = Engine::Routines::Start(*this, [this] { return Step(); });
}

void WaveManager::ShowAlert(bool visible) {
  if (alertWall) alertWall->SetActive(visible);
}

} // namespace Gameplay
