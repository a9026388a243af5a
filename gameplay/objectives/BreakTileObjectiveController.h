#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/objectives/ObjectiveController.h"
#include "gameplay/objectives/ProgressText.h"

#include <string_view>
#include <vector>

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class BreakTileObjectiveData;
class Map;
class RoomInfo;
class RoomMap;
class TileManager;
class TileResourceMap;
struct TileConfigData;
namespace Stats {
class StatManager;
}
namespace UI {
class ObjectiveProgressController;
}

// Places the marked blocks when it starts, one per room of the depth band, in cells the player
// has not seen, and completes when the last of them breaks.
class BreakTileObjectiveController final : public ObjectiveController<BreakTileObjectiveData> {
  KIV_INJECTABLE(BreakTileObjectiveController);

public:
  static constexpr std::string_view ObjectName = "BreakTileObjective";

  // The targets not yet destroyed.
  const std::vector<IntVec2>& TargetPositions() const { return _positions; }
  bool IsTargetTile(IntVec2 position) const;

  float GetNormalizedProgress() const override;
  // Debug: destroys what is left of the targets' count and completes.
  void ForceWin() override;

  void Awake() override;
  void OnDestroy() override;

protected:
  void Begin() override;

private:
  bool PlaceTargets();
  bool AssignTile(const RoomInfo& room, IntVec2& placed);
  void OnTileBroken(IntVec2 position);
  void Refresh();

  RoomMap* _roomMap = nullptr;
  Map* _map = nullptr;
  const TileConfigData* _tileConfigData = nullptr;
  TileResourceMap* _tileResourceMap = nullptr;
  TileManager* _tileManager = nullptr;
  Stats::StatManager* _statManager = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  UI::ObjectiveProgressController* _objectiveProgressController = nullptr;

  std::vector<IntVec2> _positions;
  std::vector<IntVec2> _cells; // scratch: one room's cells while placing
  Engine::Handle<TileManager> _tiles;
  ProgressText _text;
  Engine::EventToken _brokenToken = 0;
};

KIV_INJECT_POINTS(BreakTileObjectiveController, void, KIV_INJECT(_roomMap), KIV_INJECT(_map),
                  KIV_INJECT(_tileConfigData), KIV_INJECT(_tileResourceMap), KIV_INJECT(_tileManager),
                  KIV_INJECT(_statManager), KIV_INJECT(_uiFrame), KIV_INJECT(_objectiveProgressController));

} // namespace Gameplay
