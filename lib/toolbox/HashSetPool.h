/*
 * Hands out hash sets from CollectionPools inside a move-only guard that gives the set back when
 * it is destroyed, so the guard must outlive every use of the set.
 */
#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

#include <initializer_list>
#include <ranges>

namespace Kiv::Toolbox {

class HashSetPool {
public:
  template <typename T, typename Hash = std::hash<T>, typename Eq = std::equal_to<T>>
  static Pooled<CollectionPools::HashSet<T, Hash, Eq>> Get() {
    return Pooled(CollectionPools::GetHashSet<T, Hash, Eq>());
  }
  // Filled with the content; repeated elements are held once.
  template <std::ranges::input_range R> static auto Get(const R& content) {
    using T = std::ranges::range_value_t<R>;
    return Pooled(CollectionPools::Take<CollectionPools::HashSet<T>>(content));
  }
  // A braced list cannot deduce R in the range overload, so it needs this one.
  template <typename T> static Pooled<CollectionPools::HashSet<T>> Get(std::initializer_list<T> content) {
    return Pooled(CollectionPools::Take<CollectionPools::HashSet<T>>(content));
  }
};

} // namespace Kiv::Toolbox
