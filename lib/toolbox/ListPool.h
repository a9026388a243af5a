#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

#include <initializer_list>
#include <ranges>

namespace Kiv::Toolbox {

// Pooled lists: auto cells = ListPool::Get<IntVec2>(); the list goes back at scope end.
class ListPool {
public:
  template <typename T> static Pooled<CollectionPools::List<T>> Get() { return Pooled(CollectionPools::GetList<T>()); }
  // Filled with the content, in order.
  template <std::ranges::input_range R> static auto Get(const R& content) {
    using T = std::ranges::range_value_t<R>;
    return Pooled(CollectionPools::Take<CollectionPools::List<T>>(content));
  }
  template <typename T> static Pooled<CollectionPools::List<T>> Get(std::initializer_list<T> content) {
    return Pooled(CollectionPools::Take<CollectionPools::List<T>>(content));
  }
};

} // namespace Kiv::Toolbox
