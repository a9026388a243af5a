#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// A plain pointer: the runtime ends by Shutdown, never by a static destructor.
Runtime* g_current = nullptr;
} // namespace

Runtime::Runtime() {
  Time::Reset();
  Application::ResetQuit();
}

Runtime::~Runtime() {
  SceneManager::Shutdown();
  // A part's destructor that asks for a part already gone gets a fresh one, torn down next.
  while (!_order.empty()) {
    const size_t slot = _order.back();
    _order.pop_back();
    std::unique_ptr<PartBase> part = std::move(_slots[slot]);
    part.reset();
  }
  Time::Reset();
}

Runtime& Runtime::Current() {
  if (!g_current) g_current = new Runtime();
  return *g_current;
}

void Runtime::Shutdown() {
  // Stays current while it is torn down: the scenes' components still reach their systems.
  delete g_current;
  g_current = nullptr;
}

void Runtime::Reset() {
  Shutdown();
  Random::SeedFromEntropy();
  Current();
}

size_t Runtime::NextSlot() {
  static size_t next = 0;
  return next++;
}

void Runtime::Adopt(size_t slot, std::unique_ptr<PartBase> part) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = std::move(part);
  _order.push_back(slot);
}

} // namespace Engine
