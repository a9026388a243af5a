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

class Map;
class TileCountObjectiveData;
class TileManager;
namespace UI {
class ObjectiveProgressController;
}

// Counts broken tiles against a share of the cave's walkable cells.
class TileCountObjectiveController final : public ObjectiveController<TileCountObjectiveData> {
  KIV_INJECTABLE(TileCountObjectiveController);

public:
  static constexpr std::string_view ObjectName = "TileCountObjective";

  int32_t TileCount() const { return _tileCount; }
  // The share of the walkable cells but the start, from the map as it is now.
  int32_t TargetCount() const;
  float GetNormalizedProgress() const override;
  void ForceWin() override;

  // After each counted tile, with the count and progress updated.
  Engine::Event<> OnTileCounted;

  void Awake() override;
  void OnDestroy() override;

protected:
  void Begin() override;

private:
  void OnTileBroken();

  TileManager* _tileManager = nullptr;
  Map* _map = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  UI::ObjectiveProgressController* _objectiveProgress = nullptr;

  int32_t _tileCount = 0;
  Engine::Handle<TileManager> _tiles;
  Engine::EventToken _brokenToken = 0;
};

KIV_INJECT_POINTS(TileCountObjectiveController, void, KIV_INJECT(_tileManager), KIV_INJECT(_map), KIV_INJECT(_uiFrame),
                  KIV_INJECT(_objectiveProgress));

} // namespace Gameplay
