#pragma once
#include "engine/core/Log.h"
#include "lib/toolbox/IPool.h"
#include "lib/toolbox/ListPool.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Kiv::Toolbox::Detail {

// Removes obj; false (with the error logged) when it was not handed out. An object is listed
// at most once, and searching from the newest finds short-lived objects (shots, effects) at
// once among many long-lived ones (tiles).
template <typename T> bool RemoveUnpooled(std::vector<T>& unpooled, const T& obj) {
  auto it = std::find(unpooled.rbegin(), unpooled.rend(), obj);
  if (it != unpooled.rend()) {
    unpooled.erase(std::next(it).base());
    return true;
  }
  Engine::Log::Error("Pooling an object that was not created from this pool");
  return false;
}

// Room for at least n, growing geometrically, so a pool that makes many objects one by one
// does not copy its lists each time.
template <typename T> void ReserveAtLeast(std::vector<T>& v, size_t n) {
  if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
}

// Gives back everything in Unpooled through the pool's own Pool. Works on a copy, since
// giving back shrinks the list; the copy goes back to its pool even if a callback throws.
template <typename T> void RetrieveAll(IPool<T>& pool, bool reverseLoop) {
  auto copy = ListPool::Get<T>();
  copy->assign(pool.Unpooled().begin(), pool.Unpooled().end());
  if (reverseLoop) {
    for (auto it = copy->rbegin(); it != copy->rend(); ++it) pool.Pool(*it);
  } else {
    for (const T& obj : *copy) pool.Pool(obj);
  }
}

} // namespace Kiv::Toolbox::Detail
