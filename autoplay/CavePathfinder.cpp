/*
 * Finds cheapest paths over a rectangle of cave cells with one A* loop, Search, which both public
 * finders share. Search leaves parent links in _nodes and TracePath follows them back from the
 * goal, so the trace has to come before another search overwrites them.
 */
#include "autoplay/CavePathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace Autoplay {
using Gameplay::IntRect;
using Gameplay::IntVec2;

namespace {
// Node indices count from the search area's minimum.
int32_t IndexOf(const IntRect& bounds, IntVec2 c) { return bounds.IndexOf(c - bounds.Min()); }
IntVec2 CellOf(const IntRect& bounds, int32_t i) { return bounds.Min() + bounds.IndexToCell(i); }
} // namespace

// Expands from start until a popped cell satisfies isGoal (its index is returned) or the open
// list runs dry or maxExpanded cells were expanded (-1).
template <typename Heuristic, typename IsGoal>
int32_t CavePathfinder::Search(IntVec2 start, const IntRect& bounds, const CostFn& cost, Heuristic heuristic,
                               IsGoal isGoal, int maxExpanded) {
  const size_t count = static_cast<size_t>(bounds.Count());
  // The array only grows, and indices mean different cells under different bounds. An entry
  // therefore counts only if its stamp matches the current search, which saves clearing the array
  // each time.
  if (_nodes.size() < count) _nodes.resize(count, Node{0, 0, -1, 0});
  // When the counter wraps to 0, old stamps could match again, so all are wiped and numbering
  // restarts at 1.
  if (++_stamp == 0) {
    for (auto& n : _nodes) n.stamp = 0;
    _stamp = 1;
  }
  // The standard heap functions keep the largest element on top; the reversed comparison puts the
  // smallest f there.
  auto heapLess = [](const auto& a, const auto& b) { return a.first > b.first; };

  _open.clear();
  const int32_t s = IndexOf(bounds, start);
  _nodes[s] = Node{0, heuristic(start), -1, _stamp};
  _open.push_back({_nodes[s].f, s});
  static constexpr IntVec2 steps[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

  int expanded = 0;
  int32_t found = -1;
  while (!_open.empty() && expanded < maxExpanded) {
    std::pop_heap(_open.begin(), _open.end(), heapLess);
    auto [f, i] = _open.back();
    _open.pop_back();
    // A cell reached more cheaply is pushed again, not updated in the heap. If it was pushed with
    // f 12 and then 9, the 9 is expanded first and the 12 is dropped here.
    if (f > _nodes[i].f) continue; // stale entry
    const IntVec2 cell = CellOf(bounds, i);
    if (isGoal(i, cell)) {
      found = i;
      break;
    }
    ++expanded;
    for (IntVec2 step : steps) {
      IntVec2 next = cell + step;
      if (!bounds.Contains(next)) continue;
      int c = cost(cell, next);
      if (c < 0) continue;
      int32_t j = IndexOf(bounds, next);
      int gNext = _nodes[i].g + c;
      if (_nodes[j].stamp == _stamp && _nodes[j].g <= gNext) continue;
      _nodes[j] = Node{gNext, gNext + heuristic(next), i, _stamp};
      _open.push_back({_nodes[j].f, j});
      std::push_heap(_open.begin(), _open.end(), heapLess);
    }
  }
  _expandedCount += static_cast<uint64_t>(expanded);
  return found;
}

void CavePathfinder::TracePath(int32_t start, int32_t goal, const IntRect& bounds, std::vector<IntVec2>& path) const {
  // Start is never added, so a goal equal to start gives an empty path.
  for (int32_t i = goal; i != start; i = _nodes[i].parent) path.push_back(CellOf(bounds, i));
  std::reverse(path.begin(), path.end());
}

bool CavePathfinder::Find(IntVec2 start, IntVec2 goal, const IntRect& bounds, const CostFn& cost,
                          std::vector<IntVec2>& path, int maxExpanded) {
  path.clear();
  if (!bounds.Contains(start) || !bounds.Contains(goal)) return false;
  const int32_t g = IndexOf(bounds, goal);
  // Manhattan distance never overestimates while every passable step costs at least 1; cheaper
  // steps could make the path found not the cheapest.
  auto heuristic = [&](IntVec2 c) { return std::abs(c.x - goal.x) + std::abs(c.y - goal.y); };
  Search(
      start, bounds, cost, heuristic, [g](int32_t i, IntVec2) { return i == g; }, maxExpanded);
  // A goal already reached when the budget ran out still gives a path.
  if (_nodes[g].stamp != _stamp) return false;
  TracePath(IndexOf(bounds, start), g, bounds, path);
  return true;
}

bool CavePathfinder::FindNearest(IntVec2 start, const IntRect& bounds, const CostFn& cost, const GoalFn& isGoal,
                                 std::vector<IntVec2>& path, IntVec2& goal) {
  path.clear();
  if (!bounds.Contains(start)) return false;
  // No heuristic: cells come off the open list cheapest first, so the first goal is the nearest.
  const int32_t found = Search(
      start, bounds, cost, [](IntVec2) { return 0; }, [&isGoal](int32_t, IntVec2 c) { return isGoal(c); },
      bounds.Count());
  // Without a heuristic each cell is expanded at most once, so the budget of bounds.Count() cannot
  // cut the search short.
  if (found < 0) return false;
  goal = CellOf(bounds, found);
  TracePath(IndexOf(bounds, start), found, bounds, path);
  return true;
}

} // namespace Autoplay
