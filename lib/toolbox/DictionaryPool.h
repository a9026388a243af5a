/*
 * Hands out dictionaries from CollectionPools wrapped in a Pooled guard, either empty or filled
 * from a range.
 */
#pragma once
#include "lib/toolbox/CollectionPools.h"
#include "lib/toolbox/Pooled.h"

#include <ranges>
#include <tuple>
#include <type_traits>

namespace Kiv::Toolbox {

class DictionaryPool {
public:
  template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
  static Pooled<CollectionPools::Dictionary<K, V, Hash, Eq>> Get() {
    return Pooled(CollectionPools::GetDictionary<K, V, Hash, Eq>());
  }
  // Filled from key-value pairs or (key, value) tuples; a repeated key throws
  // std::invalid_argument.
  template <std::ranges::input_range R> static auto Get(const R& content) {
    using Entry = std::ranges::range_value_t<R>;
    using K = std::remove_cvref_t<std::tuple_element_t<0, Entry>>;
    using V = std::remove_cvref_t<std::tuple_element_t<1, Entry>>;
    // With const stripped from the key type, a range of pair<const int, float> draws from the same
    // pool as Get<int, float>. This form always uses the default hash and equality.
    return Pooled(CollectionPools::Take<CollectionPools::Dictionary<K, V>>(content));
  }
};

} // namespace Kiv::Toolbox
