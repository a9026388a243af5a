#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

namespace Engine {
class Animator;
class GameObject;
class Label;
class Slider;
} // namespace Engine

namespace Gameplay {

class IWaveConfigData;
class WaveManager;

// The time left until the next wave: a slider running from full to empty over each interval
// and a clock, shown once the wave cycle runs. Its animator hears "Idle" between waves,
// "Warning" once when the warning begins and "Attack" when the wave comes; during a wave the
// slider is empty and the clock gives way to the wave's label.
class WaveProgressBar final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(WaveProgressBar);

public:
  static constexpr const char* IdleTrigger = "Idle";
  static constexpr const char* WarningTrigger = "Warning";
  static constexpr const char* AttackTrigger = "Attack";

  // Editor-set; the body is what shows once the cycle runs, the countdown between waves and
  // the wave label during one.
  Engine::Handle<Engine::GameObject> body;
  Engine::Handle<Engine::Slider> sliderBar;
  Engine::Handle<Engine::Label> timeText;
  Engine::Handle<Engine::GameObject> countdown; // the clock and its caption
  Engine::Handle<Engine::GameObject> waveLabel;
  Engine::Handle<Engine::Animator> animator;

  void OnReady() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

private:
  void SetTrigger(const char* trigger);

  WaveManager* _waveManager = nullptr;
  const IWaveConfigData* _waveConfigData = nullptr;
  Engine::Handle<WaveManager> _waves;
  Engine::EventToken _startedToken = 0;
  Engine::EventToken _endedToken = 0;
  bool _isWarning = false;
};

KIV_INJECT_POINTS(WaveProgressBar, void, KIV_INJECT(_waveManager), KIV_INJECT(_waveConfigData));

} // namespace Gameplay
