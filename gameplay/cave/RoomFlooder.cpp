/*
 * Splits the carved cave into numbered rooms. Flood takes the oldest open cell as an origin;
 * FloodRoom spreads from it over walkable cells with no type yet, then opens the untyped
 * neighbours left over for later passes. The map's TileType doubles as the visited mark that stops
 * a room from spreading into another.
 */
#include "gameplay/cave/RoomFlooder.h"

#include "gameplay/cave/FloodUtils.h"
#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"

namespace Gameplay {

void RoomFlooder::Flood(Map& map, RoomMap& roomMap, IntVec2 roomSize, Engine::RandomStream& random) {
  _map = &map;
  _roomMap = &roomMap;
  // Rooms only retype written cells, so every frontier cell stays inside today's bounds.
  _opened.Reset(map.Bounds());
  _opened.Add(IntVec2::Zero);
  // MaxPasses bounds the loop: a drawn size of 0 takes no cell, so the origin would stay at the
  // front.
  for (int32_t pass = 0; pass < MaxPasses && !_opened.IsEmpty(); ++pass) {
    const IntVec2 origin = _opened.Front();
    const int32_t index = GetAdjacentTileIndex(origin);
    FloodRoom(origin, index, random.Range(roomSize.x, roomSize.y), random);
  }
}

int32_t RoomFlooder::LowestAdjacentTileType(IntVec2 cell) const {
  int32_t lowest = 0;
  TileInfo neighbour;
  for (IntVec2 offset : IntRot4::Adjacents4) {
    _map->TryGet(cell + offset, neighbour);
    if (neighbour.TileType != 0 && (lowest == 0 || neighbour.TileType < lowest)) lowest = neighbour.TileType;
  }
  return lowest;
}

// Neighbours typed 3 and 5 give 4, and no typed neighbour gives 1, so rooms can share a number.
int32_t RoomFlooder::GetAdjacentTileIndex(IntVec2 origin) const { return LowestAdjacentTileType(origin) + 1; }

void RoomFlooder::FloodRoom(IntVec2 origin, int32_t index, int32_t size, Engine::RandomStream& random) {
  // Drops by one per pass, so a lone cell with nothing queued leaves size - 1: size 3 leaves 2 and
  // the cell is retyped below, size 2 leaves 1 and it keeps index.
  int32_t budget = size;
  _bufferPosition.clear();
  // The four directions of a cell are drawn independently, so one may repeat and another be
  // missed, which makes rooms ragged.
  FloodUtils::FloodNonAlloc(
      origin, _bufferPosition,
      [&](IntVec2 cell) {
        if (_map->Contains(cell)) SetTileType(cell, index);
      },
      [&](IntVec2 cell) {
        if (!_map->Contains(cell)) return false;
        const TileInfo& info = _map->Get(cell);
        return info.CanWalk && info.TileType == 0;
      },
      [&] { return budget-- > 0; }, [&random](int) { return random.Range(0, 4); });

  // A lone cell that ran out of neighbours early joins its lowest neighbouring room. Only a
  // carved cell is retyped: writing elsewhere would plant a tile where the cave has none.
  if (_bufferPosition.size() == 1 && budget >= 2 && _map->Contains(_bufferPosition[0])) {
    const int32_t lowest = LowestAdjacentTileType(_bufferPosition[0]);
    SetTileType(_bufferPosition[0], lowest == 0 ? 1 : lowest);
  }

  // Must follow the typing of the whole room, or its own cells would be opened as neighbours.
  for (IntVec2 cell : _bufferPosition) OpenNeighbours(cell);
  _roomMap->AddRoom(RoomInfo(index, std::vector<IntVec2>(_bufferPosition.begin(), _bufferPosition.end())));
}

void RoomFlooder::SetTileType(IntVec2 cell, int32_t tileType) {
  TileInfo info = _map->Get(cell);
  info.TileType = tileType;
  _map->SetAt(info, cell);
}

void RoomFlooder::OpenNeighbours(IntVec2 cell) {
  _opened.Remove(cell);
  for (IntVec2 offset : IntRot4::Adjacents4) {
    const IntVec2 next = cell + offset;
    if (!_opened.Contains(next) && _map->Contains(next) && _map->Get(next).TileType == 0) _opened.Add(next);
  }
}

} // namespace Gameplay
