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

  // The cells from start (excluded) to goal (included) in `path`; false when unreachable
  // within bounds or after maxExpanded cells.
  bool Find(Gameplay::IntVec2 start, Gameplay::IntVec2 goal, const Gameplay::IntRect& bounds, const CostFn& cost,
            std::vector<Gameplay::IntVec2>& path, int maxExpanded = 20000);

private:
  struct Node {
    int32_t g;
    int32_t f;
    int32_t parent;
    uint32_t stamp;
  };
  std::vector<Node> _nodes;
  std::vector<std::pair<int32_t, int32_t>> _open; // (f, index) as a binary heap
  uint32_t _stamp = 0;
};

} // namespace Autoplay
