#pragma once
#include "engine/core/TypeKey.h"

#include <functional>
#include <vector>

namespace Engine {

// Marker types naming the phases of the default frame loop, in the order they run.
namespace Phases {
/// The frame's times are advanced (before the tree runs).
struct TimeUpdate {};
/// Repeats its sub-phases once per fixed step.
struct FixedUpdate {};
/// Inside FixedUpdate: Start of new components, then FixedUpdate.
struct FixedScripts {};
/// Inside FixedUpdate: physics inserts its simulation and trigger callbacks here.
struct PhysicsStep {};
/// Input events go here.
struct PreUpdate {};
/// Start of new components, then Update.
struct Update {};
/// Timed routines.
struct Routines {};
/// LateUpdate.
struct PreLateUpdate {};
/// Drawing.
struct Render {};
/// End of frame: deferred destruction, then scene loads.
struct PostLateUpdate {};
} // namespace Phases

/// One node of the frame loop: an optional update function and sub-phases run after it.
struct FramePhase {
  TypeKey Type;                      ///< the marker type that names it
  std::function<void()> Run;         ///< runs before the sub-phases; may be empty
  std::vector<FramePhase> SubPhases; ///< run in order after Run
  /// When set, the sub-phases run this many times per frame (the fixed steps).
  std::function<int()> Repeat;

  /// A phase named by Marker running run.
  template <typename Marker> static FramePhase Make(std::function<void()> run = {}) {
    FramePhase p;
    p.Type = TypeKeyOf<Marker>();
    p.Run = std::move(run);
    return p;
  }
  /// This phase or the first below it (depth first) named type; null when none is.
  FramePhase* Find(TypeKey type);
};

/// The frame loop as a tree of phases, as the toolbox's insertion helpers edit it.
class FrameLoop {
public:
  /// The runtime's tree, Default() until Set; edit it in place to insert phases.
  static FramePhase& Current();
  /// Replaces the whole tree.
  static void Set(FramePhase root);
  /// A fresh tree of the phases above, running every scene's passes.
  static FramePhase Default();
  /// One frame of unscaledDelta seconds through the whole tree.
  static void RunFrame(float unscaledDelta);
  /// Application focus: calls OnApplicationPause on every active component, once per change.
  static void SetApplicationPaused(bool paused);
  /// True while the application is in the background.
  static bool ApplicationPaused();
};

} // namespace Engine
