#pragma once
#include "engine/core/TypeKey.h"

#include <functional>
#include <vector>

namespace Engine {

// Marker types naming the phases of the default frame loop.
namespace Phases {
struct TimeUpdate {};
struct FixedUpdate {};       // repeats its sub-phases once per fixed step
struct FixedScripts {};      //   Start of new components, then FixedUpdate
struct PhysicsStep {};       //   physics inserts its simulation and trigger callbacks here
struct PreUpdate {};         // input events go here
struct Update {};            // Start of new components, then Update
struct Routines {};          // timed routines
struct PreLateUpdate {};     // LateUpdate
struct Render {};            // drawing
struct PostLateUpdate {};    // end of frame: deferred destruction, then scene loads
} // namespace Phases

// One node of the frame loop: an optional update function and sub-phases run after it.
struct FramePhase {
  TypeKey Type;
  std::function<void()> Run;
  std::vector<FramePhase> SubPhases;
  // When set, the sub-phases run this many times per frame (the fixed steps).
  std::function<int()> Repeat;

  template <typename Marker> static FramePhase Make(std::function<void()> run = {}) {
    FramePhase p;
    p.Type = TypeKeyOf<Marker>();
    p.Run = std::move(run);
    return p;
  }
  FramePhase* Find(TypeKey type);
};

// The frame loop as a tree of phases, as the toolbox's insertion helpers edit it.
class FrameLoop {
public:
  static FramePhase& Current();
  static void Set(FramePhase root);
  static FramePhase Default();
  // One frame of unscaledDelta seconds through the whole tree.
  static void RunFrame(float unscaledDelta);
  // Application focus: calls OnApplicationPause on every active component.
  static void SetApplicationPaused(bool paused);
  static bool ApplicationPaused();
};

} // namespace Engine
