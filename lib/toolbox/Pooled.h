#pragma once
#include <cstdint>
#include <utility>

namespace Kiv::Toolbox {

// Owns one pooled collection for a scope and disposes it at the end, so a caller cannot
// forget. A guard whose collection was disposed early and handed out again leaves it alone.
template <typename C> class Pooled {
public:
  explicit Pooled(C& collection) : _collection(&collection), _generation(collection.Generation()) {}
  Pooled(Pooled&& other) noexcept
      : _collection(std::exchange(other._collection, nullptr)), _generation(other._generation) {}
  Pooled& operator=(Pooled&& other) noexcept {
    if (this != &other) {
      Dispose();
      _collection = std::exchange(other._collection, nullptr);
      _generation = other._generation;
    }
    return *this;
  }
  Pooled(const Pooled&) = delete;
  Pooled& operator=(const Pooled&) = delete;
  ~Pooled() { Dispose(); }

  C& Get() const { return *_collection; }
  C& operator*() const { return *_collection; }
  C* operator->() const { return _collection; }

  void Dispose() {
    C* collection = std::exchange(_collection, nullptr);
    if (collection && collection->Generation() == _generation) collection->Dispose();
  }

private:
  C* _collection;
  uint32_t _generation;
};

} // namespace Kiv::Toolbox
