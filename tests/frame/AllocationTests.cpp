/*
 * Checks that binding, injecting and unbinding stop allocating once the injector has been through
 * one full cycle.
 */
#include "engine/core/Component.h"
#include "frame/Injector.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {
struct Camera {};
struct Hero {};

class Pooled : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(Pooled);

public:
  void OnReady() override { ++ReadyCount; }
  int ReadyCount = 0;

private:
  Camera* _camera = nullptr;
  Hero* _hero = nullptr;
};
KIV_INJECT_POINTS(Pooled, Engine::Component, KIV_INJECT(_camera, "MainCamera"), KIV_INJECT(_hero));

// One placement of a pooled object: injected before its collaborators come and go again.
void Cycle(Kiv::Injection::Injector& injector, Pooled& pooled, Camera& camera, Hero& hero) {
  injector.Inject(&pooled);
  injector.Bind(&camera, "MainCamera");
  injector.Bind(&hero);
  injector.Inject(&pooled);
  injector.Unbind(&camera);
  injector.Unbind(&hero);
}
} // namespace

TEST(InjectorAllocations, RepeatedBindsAndInjectionsReuseTheirBuffers) {
  Kiv::Injection::Injector injector;
  Pooled pooled;
  Camera camera;
  Hero hero;
  // Runs before the counter exists, so buffers that grow on first use are not counted.
  Cycle(injector, pooled, camera, hero);
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 100; ++i) Cycle(injector, pooled, camera, hero);
  EXPECT_EQ(counter.Count(), 0u);
  // Each cycle calls OnReady twice, once when the hero bind fills the last missing slot and once
  // in the second Inject, so 1 + 100 cycles give 202.
  EXPECT_EQ(pooled.ReadyCount, 202);
}
