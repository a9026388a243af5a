#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstdint>

namespace Gameplay {

class RandomWalkUtils {
public:
  // walkCount walks from origin, each processing exactly maxStepCount cells: its start
  // included, its final position excluded (a zero step processes the same cell again).
  template <typename Process, typename NextDirection, typename EndWalk>
  static void Walk(int32_t walkCount, IntVec2 origin, int32_t maxStepCount, Process&& processAction,
                   NextDirection&& getNextDirectionFunc, EndWalk&& onEndWalk) {
    for (int32_t walk = 0; walk < walkCount; ++walk) {
      IntVec2 cell = origin;
      for (int32_t step = 0; step < maxStepCount; ++step) {
        processAction(cell);
        cell += getNextDirectionFunc(cell);
      }
      onEndWalk();
    }
  }

  template <typename Process, typename NextDirection>
  static void Walk(int32_t walkCount, IntVec2 origin, int32_t maxStepCount, Process&& processAction,
                   NextDirection&& getNextDirectionFunc) {
    Walk(walkCount, origin, maxStepCount, processAction, getNextDirectionFunc, [] {});
  }
};

} // namespace Gameplay
