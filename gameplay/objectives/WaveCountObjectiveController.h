#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/objectives/ObjectiveController.h"
#include "gameplay/objectives/ProgressText.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class WaveCountObjectiveData;
class WaveManager;
struct GameInfo;
namespace UI {
class ObjectiveProgressController;
}

// Completes when enough waves have ended, checked on the frame after each wave's end so that
// a wave ending as the camp falls does not win a lost run.
class WaveCountObjectiveController final : public ObjectiveController<WaveCountObjectiveData> {
  KIV_INJECTABLE(WaveCountObjectiveController);

public:
  static constexpr std::string_view ObjectName = "WaveCountObjective";

  int32_t WaveCount() const { return _getWaveCompleteCount ? _getWaveCompleteCount() : 0; }
  int32_t TargetCount() const;
  float GetNormalizedProgress() const override;
  void ForceWin() override;

  // After each wave's deferred check, with the count and progress updated.
  Engine::Event<> OnRefreshed;

  void Awake() override;
  void OnDestroy() override;

protected:
  void Begin() override;

private:
  void OnWaveEnded();
  void CheckWaves();
  void Refresh();

  WaveManager* _waveManager = nullptr;
  UI::ObjectiveProgressController* _objectiveProgressController = nullptr;
  GameInfo* _gameInfo = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;

  std::function<int32_t()> _getWaveCompleteCount;
  Engine::Handle<WaveManager> _waves;
  ProgressText _text;
  Engine::EventToken _endedToken = 0;
  Engine::EventToken _nextFrameToken = 0;
};

KIV_INJECT_POINTS(WaveCountObjectiveController, void, KIV_INJECT(_waveManager),
                  KIV_INJECT(_objectiveProgressController), KIV_INJECT(_gameInfo), KIV_INJECT(_uiFrame));

} // namespace Gameplay
