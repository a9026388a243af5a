#pragma once
#include "engine/core/Component.h"
#include "engine/core/RandomStream.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/CaveDebugLabels.h"
#include "gameplay/cave/CaveGeneratorSettings.h"
#include "gameplay/cave/IMapGenerator.h"
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/OrderedCellSet.h"
#include "gameplay/cave/RoomFlooder.h"
#include "gameplay/cave/TileResourcePositionInfo.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Gameplay {

class Map;
class RoomInfo;
class RoomMap;
class TileResourceMap;

// Carves a run's cave by random walks, cuts it into rooms numbered by their distance from the
// start and hides deposits in the rooms. Runs once per run; its buffers are kept for the next.
class CaveGenerator : public Engine::Component, public IMapGenerator {
  KIV_INJECTABLE(CaveGenerator);

public:
  // Editor-set.
  CaveGeneratorSettings settings;

  // The run's maps, which Generate fills; the injector fills them in a scene, tests and
  // benchmarks hand them over here.
  void SetMaps(Map& map, TileResourceMap& tileResourceMap, RoomMap& roomMap);

  // Draws only from a stream of its own seeded from mapGenInfo.Seed: the same info gives the
  // same cave. Throws std::invalid_argument for a cave size below 1 x 1 and std::logic_error
  // without maps.
  void Generate(const MapGenInfo& mapGenInfo) override;

  // The overlay's labels of the last cave: empty unless settings.debugEnabled was set when it was
  // generated or BuildDebugLabels ran since.
  const CaveDebugLabels& DebugLabels() const { return _debugLabels; }
  // Labels the current maps (after a later switch-on, or after objectives amended them).
  void BuildDebugLabels();

private:
  using WeightedDirectionList = std::vector<std::pair<IntRot4, int32_t>>;

  void RunVerticalTrunk(const IntRect& maxBounds);
  void RunCenterPropagation(const IntRect& maxBounds);
  void RunDownPropagation(const IntRect& maxBounds);
  void SetDirectionWeights(int32_t up, int32_t down, int32_t left, int32_t right);
  IntVec2 PickWeightedDirection();
  void Carve(IntVec2 cell);

  void PopulateTileResources(const MapGenInfo& mapGenInfo);
  void AddForcedResources(const MapGenInfo& mapGenInfo, const RoomInfo& room);
  void PopulateTileResourceInRoom(const RoomInfo& room);
  void AddDeposit(IntVec2 position, int32_t roomIndex);
  void PlaceDeposit(const TileResourcePositionInfo& entry);
  // -1 when nothing or an unlisted kind is drawn.
  int32_t GetTileResourceIndexAt(int32_t roomIndex);
  // None when the kind has no quantity entry.
  std::optional<int32_t> GetTileResourceQuantity(const TileResourceData& kind, int32_t roomIndex) const;
  const TileResourceGenData* ChooseGenData(int32_t roomIndex) const;
  // Logs what keeps deposits from being placed; true when none can be placed at all.
  bool ReportBadConfiguration() const;

  Map* _map = nullptr;
  TileResourceMap* _tileResourceMap = nullptr;
  RoomMap* _roomMap = nullptr;

  // Weighted picks walk these in order: Down, Up, Right, Left.
  WeightedDirectionList _weightedDirections{
      {IntRot4::Down, 0}, {IntRot4::Up, 0}, {IntRot4::Right, 0}, {IntRot4::Left, 0}};
  Engine::RandomStream _random;
  RoomFlooder _roomFlooder;
  CaveDebugLabels _debugLabels;
  std::vector<TileResourcePositionInfo> _destination;
  OrderedCellSet _destinationCells;
};
KIV_INJECT_POINTS(CaveGenerator, Engine::Component, KIV_INJECT(_map), KIV_INJECT(_tileResourceMap),
                  KIV_INJECT(_roomMap));

} // namespace Gameplay
