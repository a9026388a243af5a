/*
 * Takes a queue from CollectionPools and hands it to the caller wrapped in a Pooled.
 */
#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

namespace Kiv::Toolbox {

class QueuePool {
public:
  template <typename T> static Pooled<CollectionPools::Queue<T>> Get() {
    return Pooled(CollectionPools::GetQueue<T>());
  }
};

} // namespace Kiv::Toolbox
