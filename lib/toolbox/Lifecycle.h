#pragma once
#include "engine/core/Event.h"

#include <cstdint>

namespace Kiv::Toolbox {

// Frame hooks for code that is not a component; the runtime owns their subscribers. Install
// once at start-up, before the first scene loads (and again after the runtime was reset).
class Lifecycle {
public:
  // The phases Install adds to the frame loop, as their marker types.
  struct SecondPassedPhase {};
  struct UpdatePhase {};
  struct DelayedFramePhase {};

  // In the first frame of every new whole second of real time since start-up.
  static Engine::Event<>& OnSecondPassed();
  // Every frame, right after the components' Update.
  static Engine::Event<>& OnUpdate();
  // Once, at the start of the next frame's update (before any component's Update). A callback
  // added while these run waits for the frame after.
  static Engine::Event<>& OnNextFrame();

  static void Install();

private:
  static void RunSecondPassed();
  static void RunUpdate();
  static void RunDelayedFrame();
};

} // namespace Kiv::Toolbox
