#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routines.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

#include <cstdint>

namespace Engine {
class GameObject;
}
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {

class EnemyManager;
class GameModeManager;
class IWaveConfigData;
struct GameInfo;

// The endless wave cycle of a run: a quiet interval ending in a warning, then a wave whose
// enemies spawn one by one at random moments, and the wave's end once every enemy is dead.
// Each wave is larger than the one before along the configured curve. The whole cycle is one
// routine stepped once per frame, so a running cycle allocates nothing.
class WaveManager final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(WaveManager);

public:
  // Editor-set, both optional: the music of a wave, and what shows while one is in progress.
  Kiv::Audio::AudioData* musicAudioData = nullptr;
  Engine::GameObject* alertWall = nullptr;

  Engine::Event<> OnWaveStarted;
  Engine::Event<> OnWaveEnded;

  // Starts the cycle: the first wave comes after one interval. Later calls change nothing.
  void Run();
  // Starts the next wave now, without its start delay. Does nothing while a wave is in
  // progress: its enemies would be left unspawned.
  void ForceStartWave();
  // Cuts the wave music at once (leaving the run).
  void OnExit();

  // True in the last WaveWarningTime seconds of an interval, and past its end until the wave
  // starts; never while a wave is in progress or before Run.
  bool IsWarning() const;
  bool WaveInProgress() const { return _waveInProgress; }
  int32_t WaveCompleteCount() const { return _waveCompleteCount; }
  // Game seconds (Engine::Time::TimeSinceStart) when the current interval began.
  double WaveCompleteTime() const { return _waveCompleteTime; }
  bool IsRunning() const { return _isRunning; }

  void OnReady() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  enum class Phase { Idle, Interval, StartDelay, Spawning, Clearing };

  void StartWave(bool startDelay);
  void BeginSpawning();
  void SpawnNext();
  void EndWave();
  // One frame of the cycle; never done (the cycle ends with the scene).
  bool Step();
  void EnsureStepping();
  void ShowAlert(bool visible);

  EnemyManager* _enemyManager = nullptr;
  GameModeManager* _gameModeManager = nullptr;
  const IWaveConfigData* _waveConfigData = nullptr;
  GameInfo* _gameInfo = nullptr;

  Engine::RoutineId _cycle = 0;
  Phase _phase = Phase::Idle;
  bool _ready = false;
  bool _isRunning = false;
  bool _waveInProgress = false;
  int32_t _waveCompleteCount = 0;
  int32_t _waveIndex = 0;
  double _waveCompleteTime = 0.0;
  // When the current wait of the cycle ends, in game seconds.
  double _waitEnd = 0.0;
  // Enemies still to spawn in this wave.
  int32_t _enemiesLeft = 0;
};

KIV_INJECT_POINTS(WaveManager, void, KIV_INJECT(_enemyManager), KIV_INJECT(_gameModeManager),
                  KIV_INJECT(_waveConfigData), KIV_INJECT(_gameInfo));

} // namespace Gameplay
