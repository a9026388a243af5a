#include "engine/core/Runtime.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace Engine {

void Runtime::Shutdown() {
  SceneManager::Shutdown();
  Routines::Clear();
  Templates::Clear();
}

void Runtime::Reset() {
  Shutdown();
  Time::Reset();
  FrameLoop::Set(FrameLoop::Default());
  FrameLoop::SetApplicationPaused(false);
  Random::SeedFromEntropy();
}

} // namespace Engine
