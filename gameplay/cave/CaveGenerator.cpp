/*
 * Builds a cave from a seed in fixed stages: three kinds of random walk carve cells, the flooder
 * groups them into rooms, and deposits are planned for the whole cave before they are placed. All
 * stages share _random, so adding, dropping or reordering a draw changes everything generated
 * after it for the same seed. Planned deposits wait in _destination, while _destinationCells
 * answers whether a cell is already taken.
 */
#include "gameplay/cave/CaveGenerator.h"

#include "engine/core/Log.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RandomWalkUtils.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "lib/toolbox/DictionaryExtensions.h"
#include "lib/toolbox/ListPool.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay {
namespace {

// Position of Up in _weightedDirections; it must follow any reordering of that list.
constexpr size_t UpEntry = 1;

// The trunk climbs with probability 100 - upProbability (percent), else it steps to a random
// neighbour inside the bounds.
IntVec2 NextTrunkDirection(IntVec2 cell, const IntRect& bounds, float upProbability, Engine::RandomStream& random) {
  // At upProbability 0 every draw passes and the walk climbs. In the top row it gets a zero step
  // instead of leaving the bounds.
  if (random.Range(0.0f, 100.0f) >= upProbability)
    return bounds.Contains(cell + IntRot4::North) ? IntRot4::North : IntVec2::Zero;
  // Tries the four sides in turn from a random one, so a side outside the bounds hands its chance
  // to the next that fits.
  const int32_t start = random.Range(0, 4);
  IntVec2 direction;
  for (int32_t k = 0; k < 4; ++k) {
    direction = IntRot4::Adjacents4[static_cast<size_t>((start + k) % 4)];
    if (bounds.Contains(cell + direction)) break;
  }
  return direction;
}

} // namespace

// Only the addresses are kept, so the maps must outlive every later Generate and BuildDebugLabels.
void CaveGenerator::SetMaps(Map& map, TileResourceMap& tileResourceMap, RoomMap& roomMap) {
  _map = &map;
  _tileResourceMap = &tileResourceMap;
  _roomMap = &roomMap;
}

void CaveGenerator::Generate(const MapGenInfo& mapGenInfo) {
  // Both checks come before the first change, so a rejected call leaves the maps and labels as
  // they were.
  if (!_map || !_tileResourceMap || !_roomMap) throw std::logic_error("CaveGenerator has no maps to fill");
  if (mapGenInfo.MaxWidth < 1 || mapGenInfo.MaxHeight < 1)
    throw std::invalid_argument(
        fmt::format("Cave size {0} x {1} is not positive", mapGenInfo.MaxWidth, mapGenInfo.MaxHeight));

  // Puts the start (0,0) in the top row, with depth running down to negative y. A 9 x 5 cave spans
  // x -4 to 4 and y -4 to 0; an even width of 8 spans x -4 to 3.
  const IntRect maxBounds(-(mapGenInfo.MaxWidth / 2), 1 - mapGenInfo.MaxHeight, mapGenInfo.MaxWidth,
                          mapGenInfo.MaxHeight);
  _random.Seed(mapGenInfo.Seed);
  RunVerticalTrunk(maxBounds);
  RunCenterPropagation(maxBounds);
  RunDownPropagation(maxBounds);
  // Has to follow all the carving and precede the deposits, which are planned room by room.
  _roomFlooder.Flood(*_map, *_roomMap, settings.roomSize, _random);
  PopulateTileResources(mapGenInfo);
  // Without this, labels of the previous cave would remain when debugging is off.
  _debugLabels.Clear();
  if (settings.debugEnabled) BuildDebugLabels();
}

// Takes no random draws, so switching the labels on does not alter the cave.
void CaveGenerator::BuildDebugLabels() {
  if (!_map || !_tileResourceMap || !_roomMap) throw std::logic_error("CaveGenerator has no maps to label");
  _debugLabels.Build(*_map, *_roomMap, *_tileResourceMap);
}

void CaveGenerator::Carve(IntVec2 cell) { _map->SetAt({true, 0, std::nullopt}, cell); }

void CaveGenerator::RunVerticalTrunk(const IntRect& maxBounds) {
  // The first walk climbs straight from the bottom centre to the top; later ones wander more.
  float upProbability = 0.0f;
  // Four walks give a step of 25, so they run at 0, 25, 50 and 75. The callbacks below capture
  // upProbability by reference, which is how the raised value reaches the next walk.
  const float increment = 100.0f / static_cast<float>(settings.verticalWalkCount);
  RandomWalkUtils::Walk(
      settings.verticalWalkCount, {0, maxBounds.minY}, maxBounds.Height(), [this](IntVec2 cell) { Carve(cell); },
      [&](IntVec2 cell) { return NextTrunkDirection(cell, maxBounds, upProbability, _random); },
      [&] { upProbability += increment; });
}

void CaveGenerator::RunCenterPropagation(const IntRect& maxBounds) {
  // The weights add up to 6, so a step goes sideways 4 times in 6. In the top row Up drops to 0,
  // leaving 4 in 5 sideways and 1 in 5 down.
  SetDirectionWeights(1, 1, 2, 2);
  RandomWalkUtils::Walk(
      settings.centerWalkCount, maxBounds.Center(), maxBounds.Width(), [this](IntVec2 cell) { Carve(cell); },
      [this](IntVec2 cell) {
        // Never climb out of the top row.
        if (cell.y == 0) _weightedDirections[UpEntry].second = 0;
        const IntVec2 direction = PickWeightedDirection();
        // Restores the Up weight set above; the two values must be changed together.
        _weightedDirections[UpEntry].second = 1;
        return direction;
      });
}

void CaveGenerator::RunDownPropagation(const IntRect& maxBounds) {
  // The walk starts in the top row, so a weight of 0 for Up is enough to keep it from climbing
  // out, and no check per cell is needed.
  SetDirectionWeights(0, 1, 1, 1);
  RandomWalkUtils::Walk(
      settings.topWalkCount, IntVec2::Zero, maxBounds.Width(), [this](IntVec2 cell) { Carve(cell); },
      [this](IntVec2) { return PickWeightedDirection(); });
}

void CaveGenerator::SetDirectionWeights(int32_t up, int32_t down, int32_t left, int32_t right) {
  // Weights are matched by rotation, not by position; the final else is Right, the only rotation
  // left in the list.
  for (auto& [rotation, weight] : _weightedDirections) {
    if (rotation == IntRot4::Up)
      weight = up;
    else if (rotation == IntRot4::Down)
      weight = down;
    else if (rotation == IntRot4::Left)
      weight = left;
    else
      weight = right;
  }
}

IntVec2 CaveGenerator::PickWeightedDirection() {
  return Kiv::Toolbox::GetWeightedRandomKey(_weightedDirections, &_random).Front();
}

void CaveGenerator::PopulateTileResources(const MapGenInfo& mapGenInfo) {
  _destination.clear();
  _destinationCells.Reset(_map->Bounds());
  for (const RoomInfo& room : _roomMap->RoomInfos()) {
    // Forced cells go first, so the random clusters of the room find them already taken.
    AddForcedResources(mapGenInfo, room);
    PopulateTileResourceInRoom(room);
  }
  // The configuration is checked only when there is something to place, so a cave without planned
  // deposits logs nothing.
  if (_destination.empty() || ReportBadConfiguration()) return;
  for (const TileResourcePositionInfo& entry : _destination) PlaceDeposit(entry);
}

void CaveGenerator::AddForcedResources(const MapGenInfo& mapGenInfo, const RoomInfo& room) {
  // Each room claims only its own cells: a forced cell outside every room is dropped, and one
  // listed twice is planned once.
  for (IntVec2 cell : mapGenInfo.ForcedResources)
    if (!_destinationCells.Contains(cell) && std::ranges::find(room.Positions(), cell) != room.Positions().end())
      AddDeposit(cell, room.RoomIndex());
}

void CaveGenerator::PopulateTileResourceInRoom(const RoomInfo& room) {
  auto candidates = Kiv::Toolbox::ListPool::Get(room.Positions());
  const int32_t clusters =
      _random.Range(settings.minMaxTileResourceChunkPerRoom.x, settings.minMaxTileResourceChunkPerRoom.y);
  for (int32_t cluster = 0; cluster < clusters && !candidates->empty(); ++cluster) {
    const auto pick = static_cast<ptrdiff_t>(_random.Below(candidates->size()));
    const IntVec2 seed = (*candidates)[static_cast<size_t>(pick)];
    // Erasing keeps the order of the remaining candidates. Swapping in the last one would be
    // quicker but would change which cells later draws pick.
    candidates->erase(candidates->begin() + pick);
    // A seed drawn on a planned deposit uses up its repetition.
    if (_destinationCells.Contains(seed)) continue;
    AddDeposit(seed, room.RoomIndex());

    TileInfo seedInfo;
    _map->TryGet(seed, seedInfo);
    const int32_t extra = _random.Range(settings.minMaxTileResourcePerChunk.x, settings.minMaxTileResourcePerChunk.y);
    const int32_t start = _random.Range(0, 4);
    for (int32_t j = 0; j < extra; ++j) {
      // Walks consecutive sides from a random one: start 3 with extra 2 tries sides 3 and 0.
      // Blocked, taken or differently typed neighbours are not replaced, so a cluster may end up
      // smaller than drawn, and an extra above 4 only revisits sides.
      const IntVec2 neighbour = seed + IntRot4::Adjacents4[static_cast<size_t>((start + j) % 4)];
      TileInfo info;
      if (!_map->TryGet(neighbour, info) || !info.CanWalk || info.TileType != seedInfo.TileType) continue;
      if (!_destinationCells.Contains(neighbour)) AddDeposit(neighbour, room.RoomIndex());
    }
  }
}

void CaveGenerator::AddDeposit(IntVec2 position, int32_t roomIndex) {
  // The list and the set must grow together: the list keeps placing order and room, the set
  // prevents duplicates.
  _destination.push_back({position, roomIndex});
  _destinationCells.Add(position);
}

void CaveGenerator::PlaceDeposit(const TileResourcePositionInfo& entry) {
  const int32_t index = GetTileResourceIndexAt(entry.RoomIndex);
  // A negative index must stop here, before it is cast to an unsigned subscript.
  if (index < 0) return;
  const TileResourceData& kind = settings.tileResourceConfigData->TileResources()[static_cast<size_t>(index)];
  const std::optional<int32_t> quantity = GetTileResourceQuantity(kind, entry.RoomIndex);
  if (quantity) _tileResourceMap->SetAt({index, *quantity}, entry.Position);
}

const TileResourceGenData* CaveGenerator::ChooseGenData(int32_t roomIndex) const {
  // The deepest entry that has started by this room; the first entry when none has.
  const TileResourceGenData* choice = &settings.tileResourceGenDataList.front();
  for (const TileResourceGenData& data : settings.tileResourceGenDataList)
    if (data.StartDepth() <= roomIndex && data.StartDepth() > choice->StartDepth()) choice = &data;
  return choice;
}

int32_t CaveGenerator::GetTileResourceIndexAt(int32_t roomIndex) {
  // With no generation entries, every deposit is the first configured kind and no loot is drawn.
  if (settings.tileResourceGenDataList.empty()) return 0;
  const auto* drop =
      Kiv::Data::LootTableData<TileResourceData>::Drop(ChooseGenData(roomIndex)->TileResources(), false, _random);
  return drop ? settings.tileResourceConfigData->GetIndex(drop->lootType) : -1;
}

std::optional<int32_t> CaveGenerator::GetTileResourceQuantity(const TileResourceData& kind, int32_t roomIndex) const {
  // Kinds are compared by address, so an equal copy of a kind would not be found.
  const auto it = std::ranges::find(settings.tileResourceQuantity, &kind, &TileResourceQuantityData::TileResourceData);
  if (it == settings.tileResourceQuantity.end()) return std::nullopt;
  return it->QuantityAt(roomIndex);
}

bool CaveGenerator::ReportBadConfiguration() const {
  // Only this case stops all placing. The problems below are logged and the function still returns
  // false, so deposits of properly configured kinds appear.
  if (!settings.tileResourceConfigData || settings.tileResourceConfigData->TileResources().empty()) {
    Engine::Log::Error("CaveGenerator has no tile resource kinds: the cave gets no deposits");
    return true;
  }
  auto reportMissingQuantity = [this](const TileResourceData& kind) {
    if (std::ranges::find(settings.tileResourceQuantity, &kind, &TileResourceQuantityData::TileResourceData) ==
        settings.tileResourceQuantity.end())
      Engine::Log::Error("Tile resource {0} has no quantity entry", kind.name);
  };
  // Mirrors the fallback in GetTileResourceIndexAt, where only the first kind can be placed.
  if (settings.tileResourceGenDataList.empty())
    reportMissingQuantity(settings.tileResourceConfigData->TileResources().front());
  for (size_t entry = 0; entry < settings.tileResourceGenDataList.size(); ++entry) {
    const auto& items = settings.tileResourceGenDataList[entry].TileResources().items;
    for (size_t item = 0; item < items.size(); ++item) {
      const TileResourceData* kind = items[item].lootData.lootType;
      // The null test must come first, since the later branches use the kind. A kind without a
      // quantity is reported again for each loot item that names it.
      if (!kind)
        Engine::Log::Error("Tile resource generation entry {0} has an empty loot entry {1}", entry, item);
      else if (settings.tileResourceConfigData->GetIndex(kind) < 0)
        Engine::Log::Error("Tile resource {0} of generation entry {1} is not listed in the tile resource configuration",
                           kind->name, entry);
      else
        reportMissingQuantity(*kind);
    }
  }
  return false;
}

} // namespace Gameplay
