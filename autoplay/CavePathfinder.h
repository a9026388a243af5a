#pragma once
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntVec2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Autoplay {

// A* over cave cells with a cost per step between neighbours (negative: impassable). Buffers are kept
// between searches, so replanning allocates nothing once they have grown.
class CavePathfinder {
public:
  // Room for the open list of a long search through a large cave, so replanning as the bot
  // digs deeper never grows it mid-run.
  CavePathfinder() { _open.reserve(1 << 15); }

  using CostFn = std::function<int(Gameplay::IntVec2 from, Gameplay::IntVec2 to)>;
  using GoalFn = std::function<bool(Gameplay::IntVec2 cell)>;

  // The cells from start (excluded) to goal (included) in `path`; false when unreachable
  // within bounds or after maxExpanded cells.
  bool Find(Gameplay::IntVec2 start, Gameplay::IntVec2 goal, const Gameplay::IntRect& bounds, const CostFn& cost,
            std::vector<Gameplay::IntVec2>& path, int maxExpanded = 20000);
  // The cheapest cell to reach from start for which isGoal holds, in `goal`, and the cells to it
  // in `path`; false when no such cell is reachable within bounds.
  bool FindNearest(Gameplay::IntVec2 start, const Gameplay::IntRect& bounds, const CostFn& cost, const GoalFn& isGoal,
                   std::vector<Gameplay::IntVec2>& path, Gameplay::IntVec2& goal);

  // Cells expanded by every search so far: what planning has cost.
  uint64_t ExpandedCount() const { return _expandedCount; }

private:
  struct Node {
    int32_t g;
    int32_t f;
    int32_t parent;
    uint32_t stamp;
  };
  template <typename Heuristic, typename IsGoal>
  int32_t Search(Gameplay::IntVec2 start, const Gameplay::IntRect& bounds, const CostFn& cost, Heuristic heuristic,
                 IsGoal isGoal, int maxExpanded);
  void TracePath(int32_t start, int32_t goal, const Gameplay::IntRect& bounds,
                 std::vector<Gameplay::IntVec2>& path) const;

  std::vector<Node> _nodes;
  std::vector<std::pair<int32_t, int32_t>> _open; // (f, index) as a binary heap
  uint32_t _stamp = 0;
  uint64_t _expandedCount = 0;
};

} // namespace Autoplay
