#include "engine/core/Routines.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Engine {
namespace {
struct Entry {
  RoutineId Id;
  Handle<Component> Owner;
  Routines::Step Fn;
};
std::vector<Entry> g_routines;
RoutineId g_nextId = 0;
int g_running = 0;

void Compact() {
  if (g_running == 0) std::erase_if(g_routines, [](const Entry& e) { return e.Id == 0; });
}
} // namespace

RoutineId Routines::Start(Component& owner, Step step) {
  g_routines.push_back({++g_nextId, Handle<Component>(&owner), std::move(step)});
  return g_nextId;
}

void Routines::Stop(RoutineId id) {
  for (auto& e : g_routines)
    if (e.Id == id) e.Id = 0;
  Compact();
}

void Routines::StopAll(const Component& owner) {
  for (auto& e : g_routines)
    if (e.Owner.Get() == &owner) e.Id = 0;
  Compact();
}

size_t Routines::Count() {
  size_t n = 0;
  for (const auto& e : g_routines) n += e.Id != 0;
  return n;
}

void Routines::RunAll() {
  ++g_running;
  const size_t n = g_routines.size();
  for (size_t i = 0; i < n; ++i) {
    if (g_routines[i].Id == 0) continue;
    Component* owner = g_routines[i].Owner.Get();
    if (!owner || !owner->GetGameObject().ActiveInHierarchy()) {
      g_routines[i].Id = 0;
      continue;
    }
    if (!owner->Enabled()) continue; // a disabled component's routines keep waiting
    // Move the step out while it runs: it may start routines, which can grow the vector.
    Step fn = std::move(g_routines[i].Fn);
    bool done = fn();
    if (g_routines[i].Id == 0) continue;
    if (done) g_routines[i].Id = 0;
    else g_routines[i].Fn = std::move(fn);
  }
  --g_running;
  Compact();
}

void Routines::Clear() {
  g_routines.clear();
}

} // namespace Engine
