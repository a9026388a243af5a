#pragma once
#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/IntVec2.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Gameplay {

class FloodUtils {
public:
  // Breadth-first fill from origin (taken without the validity test). Each pass stops when
  // canIterate() says so, else takes the front cell, appends it to filled, processes it and
  // queues each neighbour Adjacents4[modifyDirection(i)], i = 0..3, that is valid and neither
  // filled nor queued. Cells leave a FIFO queue in the order they enter it, so filled doubles
  // as the queue's storage: filled[0, head) are done, the rest wait. Nothing else is allocated.
  template <typename Process, typename IsValid, typename CanIterate, typename ModifyDirection>
  static void FloodNonAlloc(IntVec2 origin, std::vector<IntVec2>& filled, Process&& processAction,
                            IsValid&& isValidFunc, CanIterate&& canIterate, ModifyDirection&& modifyDirection) {
    size_t head = filled.size();
    filled.push_back(origin);
    while (head < filled.size() && canIterate()) {
      const IntVec2 cell = filled[head++];
      processAction(cell);
      for (int i = 0; i < 4; ++i) {
        const IntVec2 next = cell + IntRot4::Adjacents4[static_cast<size_t>(modifyDirection(i))];
        if (std::find(filled.begin(), filled.end(), next) == filled.end() && isValidFunc(next)) filled.push_back(next);
      }
    }
    filled.resize(head);
  }

  template <typename Process, typename IsValid, typename CanIterate>
  static void FloodNonAlloc(IntVec2 origin, std::vector<IntVec2>& filled, Process&& processAction,
                            IsValid&& isValidFunc, CanIterate&& canIterate) {
    FloodNonAlloc(origin, filled, processAction, isValidFunc, canIterate, [](int i) { return i; });
  }

  template <typename Process, typename IsValid, typename CanIterate>
  static std::vector<IntVec2> Flood(IntVec2 origin, Process&& processAction, IsValid&& isValidFunc,
                                    CanIterate&& canIterate) {
    std::vector<IntVec2> filled;
    FloodNonAlloc(origin, filled, processAction, isValidFunc, canIterate);
    return filled;
  }
};

} // namespace Gameplay
