#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/objectives/ObjectiveController.h"

#include <cstdint>
#include <string_view>

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class ReachDepthObjectiveData;
class TileManager;
namespace UI {
class ObjectiveProgressController;
}

// Completes when a tile at the target depth or deeper breaks; progress is the deepest row
// broken so far over the target.
class ReachDepthObjectiveController final : public ObjectiveController<ReachDepthObjectiveData> {
  KIV_INJECTABLE(ReachDepthObjectiveController);

public:
  static constexpr std::string_view ObjectName = "ReachDepthObjective";

  // The target as a row: -Depth.
  int32_t TargetRow() const;
  float GetNormalizedProgress() const override;
  void ForceWin() override;
  void OnDestroy() override;

protected:
  void Begin() override;

private:
  void OnTileBroken(IntVec2 position);

  TileManager* _tileManager = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  UI::ObjectiveProgressController* _objectiveProgressController = nullptr;

  int32_t _lastMaxDepth = 0;
  Engine::Handle<TileManager> _tiles;
  Engine::EventToken _brokenToken = 0;
};

KIV_INJECT_POINTS(ReachDepthObjectiveController, void, KIV_INJECT(_tileManager), KIV_INJECT(_uiFrame),
                  KIV_INJECT(_objectiveProgressController));

} // namespace Gameplay
