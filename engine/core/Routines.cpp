/*
 * Keeps routines in a vector inside the current runtime and steps them in start order. Ending one
 * only sets its id to 0; Compact erases such entries once no RunAll is in progress. That keeps
 * RunAll's indices valid while steps start or stop routines.
 */
#include "engine/core/Routines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace Engine {
namespace {
struct Entry {
  RoutineId Id;
  Handle<Component> Owner;
  Routines::Step Fn;
};
struct State {
  std::vector<Entry> Routines;
  RoutineId NextId = 0;
  int Running = 0;
};
State& S() { return Runtime::Current().Part<State>(); }

void Compact() {
  State& s = S();
  if (s.Running == 0) std::erase_if(s.Routines, [](const Entry& e) { return e.Id == 0; });
}
} // namespace

RoutineId Routines::Start(Component& owner, Step step) {
  State& s = S();
  s.Routines.push_back({++s.NextId, Handle<Component>(&owner), std::move(step)});
  return s.NextId;
}

void Routines::Stop(RoutineId id) {
  for (auto& e : S().Routines)
    if (e.Id == id) e.Id = 0;
  Compact();
}

// Matches live owners only: once the owner's destruction is requested its handle reads null, and
// RunAll ends those routines instead.
void Routines::StopAll(const Component& owner) {
  for (auto& e : S().Routines)
    if (e.Owner.Get() == &owner) e.Id = 0;
  Compact();
}

size_t Routines::Count() {
  size_t n = 0;
  for (const auto& e : S().Routines) n += e.Id != 0;
  return n;
}

void Routines::RunAll() {
  State& s = S();
  std::vector<Entry>& routines = s.Routines;
  ++s.Running;
  // Fixed before the loop, so a routine started by a step first runs in the next RunAll.
  const size_t n = routines.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines[i].Id == 0) continue;
    Component* owner = routines[i].Owner.Get();
    if (!owner || !owner->GetGameObject().ActiveInHierarchy()) {
      routines[i].Id = 0;
      continue;
    }
    if (!owner->Enabled()) continue; // a disabled component's routines keep waiting
    // Move the step out while it runs: it may start routines, which can grow the vector.
    Step fn = std::move(routines[i].Fn);
    bool done = fn();
    // The step stopped its own routine: leave the id at 0, whatever it returned.
    if (routines[i].Id == 0) continue;
    if (done)
      routines[i].Id = 0;
    else
      routines[i].Fn = std::move(fn);
  }
  --s.Running;
  Compact();
}

} // namespace Engine
