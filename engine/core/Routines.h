#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Engine {

using RoutineId = uint64_t;

// Timed routines: a step function run once per frame, after Update, until it returns true.
// A routine belongs to a component and ends with it (when the component is destroyed, its
// object deactivated, or it is stopped).
class Routines {
public:
  using Step = std::function<bool()>;
  static RoutineId Start(Component& owner, Step step);
  static void Stop(RoutineId id);
  static void StopAll(const Component& owner);
  static size_t Count();
  static void RunAll();
  static void Clear();
};

} // namespace Engine
