#include "autoplay/CavePathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace Autoplay {
using Gameplay::IntRect;
using Gameplay::IntVec2;

bool CavePathfinder::Find(IntVec2 start, IntVec2 goal, const IntRect& bounds, const CostFn& cost,
                          std::vector<IntVec2>& path, int maxExpanded) {
  path.clear();
  if (!bounds.Contains(start) || !bounds.Contains(goal)) return false;
  const int width = bounds.Width();
  const size_t count = static_cast<size_t>(bounds.Count());
  if (_nodes.size() < count) _nodes.resize(count, Node{0, 0, -1, 0});
  if (++_stamp == 0) {
    for (auto& n : _nodes) n.stamp = 0;
    _stamp = 1;
  }
  auto index = [&](IntVec2 c) { return (c.y - bounds.minY) * width + (c.x - bounds.minX); };
  auto cellOf = [&](int i) { return IntVec2(bounds.minX + i % width, bounds.minY + i / width); };
  auto heuristic = [&](IntVec2 c) { return std::abs(c.x - goal.x) + std::abs(c.y - goal.y); };
  auto heapLess = [](const auto& a, const auto& b) { return a.first > b.first; };

  _open.clear();
  const int s = index(start);
  _nodes[s] = Node{0, heuristic(start), -1, _stamp};
  _open.push_back({_nodes[s].f, s});
  const int g = index(goal);
  static constexpr IntVec2 steps[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

  int expanded = 0;
  while (!_open.empty() && expanded < maxExpanded) {
    std::pop_heap(_open.begin(), _open.end(), heapLess);
    auto [f, i] = _open.back();
    _open.pop_back();
    if (f > _nodes[i].f) continue; // stale entry
    if (i == g) break;
    ++expanded;
    const IntVec2 cell = cellOf(i);
    for (IntVec2 step : steps) {
      IntVec2 next = cell + step;
      if (!bounds.Contains(next)) continue;
      int c = cost(cell, next);
      if (c < 0) continue;
      int j = index(next);
      int gNext = _nodes[i].g + c;
      if (_nodes[j].stamp == _stamp && _nodes[j].g <= gNext) continue;
      _nodes[j] = Node{gNext, gNext + heuristic(next), i, _stamp};
      _open.push_back({_nodes[j].f, j});
      std::push_heap(_open.begin(), _open.end(), heapLess);
    }
  }
  if (_nodes[g].stamp != _stamp) return false;
  for (int i = g; i != s; i = _nodes[i].parent) path.push_back(cellOf(i));
  std::reverse(path.begin(), path.end());
  return true;
}

} // namespace Autoplay
