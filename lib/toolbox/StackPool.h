/*
 * Takes a stack from CollectionPools and hands it to the caller wrapped in a Pooled.
 */
#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

namespace Kiv::Toolbox {

class StackPool {
public:
  template <typename T> static Pooled<CollectionPools::Stack<T>> Get() {
    return Pooled(CollectionPools::GetStack<T>());
  }
};

} // namespace Kiv::Toolbox
