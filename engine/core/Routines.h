#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Engine {

/// Names one running routine; 0 is never handed out.
using RoutineId = uint64_t;

/// Timed routines: a step function run once per frame, after Update, until it returns true.
/// A routine belongs to a component and ends with it (when the component is destroyed, its
/// object deactivated, or it is stopped).
class Routines {
public:
  /// One frame's work; true when the routine is done.
  using Step = std::function<bool()>;
  /// Runs step from the next Routines phase on; a disabled owner's routines wait.
  static RoutineId Start(Component& owner, Step step);
  /// Ends the routine; an unknown or finished id does nothing.
  static void Stop(RoutineId id);
  /// Ends every routine of owner.
  static void StopAll(const Component& owner);
  /// Routines not yet ended.
  static size_t Count();
  /// One step of every routine; the frame loop runs it after Update.
  static void RunAll();
};

} // namespace Engine
