/*
 * Turns a finished cave into a flat list of positioned labels for the debug overlay. Build empties
 * the list, then each step appends through Add, so the order of the calls is the order of the
 * list. The flood's queue and its reached flags are members only to keep their memory between
 * builds.
 */
#include "gameplay/cave/CaveDebugLabels.h"

#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"

#include <fmt/format.h>
#include <limits>

namespace Gameplay {

void CaveDebugLabels::Build(const Map& map, const RoomMap& roomMap, const TileResourceMap& tileResourceMap) {
  _labels.clear();
  AddReachableCells(map);
  // Deposits and room numbers come last so they draw over the cell labels.
  AddDeposits(map, tileResourceMap);
  AddRoomNumbers(roomMap);
}

void CaveDebugLabels::AddDeposits(const Map& map, const TileResourceMap& tileResourceMap) {
  for (IntVec2 cell : map.Bounds())
    if (tileResourceMap.Contains(cell)) Add(Kind::Deposit, cell, DepositDepth, 0);
}

void CaveDebugLabels::AddRoomNumbers(const RoomMap& roomMap) {
  for (const RoomInfo& room : roomMap.RoomInfos()) {
    // An empty room has no mean: the division below would be by zero, and front() needs a cell.
    if (room.Positions().empty()) continue;
    glm::vec2 mean{0.0f};
    for (IntVec2 cell : room.Positions()) mean += glm::vec2(cell.x, cell.y);
    mean /= static_cast<float>(room.Positions().size());
    // The room's own cell nearest its mean, so a ragged room's number sits on the room.
    IntVec2 centre = room.Positions().front();
    float best = std::numeric_limits<float>::max();
    for (IntVec2 cell : room.Positions()) {
      // Squared distance is enough to compare. For cells (0,0), (1,0), (2,0) and (2,1) the mean is
      // (1.25, 0.25), and (1,0) wins with 0.125. On a tie the earlier cell stays.
      const glm::vec2 offset = glm::vec2(cell.x, cell.y) - mean;
      if (const float distance = glm::dot(offset, offset); distance < best) best = distance, centre = cell;
    }
    Add(Kind::RoomNumber, centre, LabelDepth, room.RoomIndex());
  }
}

void CaveDebugLabels::AddReachableCells(const Map& map) {
  // A breadth-first flood over the carved cells from the start, linear in the cave's size.
  const IntRect bounds = map.Bounds();
  _reached.assign(static_cast<size_t>(bounds.Count()), false);
  // Bounds may start at negative coordinates, so the cell is shifted by Min before it becomes an
  // index.
  const auto slot = [&bounds](IntVec2 cell) { return static_cast<size_t>(bounds.IndexOf(cell - bounds.Min())); };
  const auto walkable = [&map](IntVec2 cell) { return map.Contains(cell) && map.Get(cell).CanWalk; };
  _queue.clear();
  if (!walkable(IntVec2::Zero)) return;
  _queue.push_back(IntVec2::Zero);
  _reached[slot(IntVec2::Zero)] = true;
  for (size_t head = 0; head < _queue.size(); ++head) {
    // Copied, not referenced: push_back below may move the queue's storage.
    const IntVec2 cell = _queue[head];
    Add(Kind::CellLabel, cell, LabelDepth, map.Get(cell).TileType);
    for (IntVec2 offset : IntRot4::Adjacents4) {
      const IntVec2 next = cell + offset;
      // The bounds test comes first because slot is only valid inside them. Cells are marked when
      // queued, not when visited, so none is labelled twice.
      if (!bounds.Contains(next) || _reached[slot(next)] || !walkable(next)) continue;
      _reached[slot(next)] = true;
      _queue.push_back(next);
    }
  }
}

void CaveDebugLabels::Add(Kind kind, IntVec2 cell, float depth, int32_t number) {
  Label label;
  label.LabelKind = kind;
  label.Position = cell.ToVector3(depth);
  // A deposit keeps Length 0 and so an empty View. The longest int32_t, -2147483648, takes 11
  // characters and fits the 12 of Text.
  if (kind != Kind::Deposit) {
    const auto written = fmt::format_to_n(label.Text.data(), label.Text.size(), "{}", number);
    label.Length = static_cast<uint8_t>(written.size);
  }
  _labels.push_back(label);
}

} // namespace Gameplay
