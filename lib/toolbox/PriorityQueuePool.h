#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

namespace Kiv::Toolbox {

// Pooled priority queues (lowest priority value first).
class PriorityQueuePool {
public:
  template <typename T> static Pooled<CollectionPools::PriorityQueue<T>> Get() {
    return Pooled(CollectionPools::GetPriorityQueue<T>());
  }
};

} // namespace Kiv::Toolbox
