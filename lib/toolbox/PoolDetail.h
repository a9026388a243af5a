#pragma once
#include "lib/toolbox/IPool.h"
#include "lib/toolbox/ListPool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace Kiv::Toolbox::Detail {

// Removes the first occurrence; false (with the error logged) when obj was not handed out.
template <typename T> bool RemoveUnpooled(std::vector<T>& unpooled, const T& obj) {
  auto it = std::find(unpooled.begin(), unpooled.end(), obj);
  if (it != unpooled.end()) {
    unpooled.erase(it);
    return true;
  }
  Engine::Log::Error("Pooling an object that was not created from this pool");
  return false;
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
