#pragma once
#include "engine/core/Runtime.h"

#include <cstddef>
#include <vector>

namespace Engine::Detail {

// The enabled components of one kind, for the renderer to walk. Each component keeps its
// slot, so adding and removing are O(1) however many thousands there are.
template <typename T> class RenderList {
public:
  void Add(T* item, int& slot) {
    if (slot >= 0) return;
    slot = int(_items.size());
    _items.push_back(item);
    _slots.push_back(&slot);
  }

  void Remove(int& slot) {
    if (slot < 0) return;
    const size_t i = size_t(slot);
    _items[i] = _items.back();
    _slots[i] = _slots.back();
    *_slots[i] = slot;
    _items.pop_back();
    _slots.pop_back();
    slot = -1;
  }

  const std::vector<T*>& Items() const { return _items; }

private:
  std::vector<T*> _items;
  std::vector<int*> _slots;
};

// The enabled components of kind T in the current runtime: one list per kind, made on first
// use and gone with the runtime.
template <typename T> RenderList<T>& EnabledList() { return Runtime::Current().Part<RenderList<T>>(); }

} // namespace Engine::Detail
