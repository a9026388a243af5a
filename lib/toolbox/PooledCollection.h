#pragma once
#include <cstdint>

namespace Kiv::Toolbox {

class CollectionPools;

// What every pooled collection adds to its standard base: whether it lies in its free stack,
// and a count of hand-outs so a stale guard can tell it no longer owns the instance.
template <typename Derived> class PooledCollection {
public:
  PooledCollection(const PooledCollection&) = delete;
  PooledCollection& operator=(const PooledCollection&) = delete;

  bool Pooled() const { return _pooled; }
  uint32_t Generation() const { return _generation; }
  // Returns the collection to its free stack; a second call does nothing.
  void Dispose();

protected:
  PooledCollection() = default;
  ~PooledCollection() = default;

private:
  friend class CollectionPools;
  bool _pooled = false;
  uint32_t _generation = 0;
};

} // namespace Kiv::Toolbox
