#include "engine/core/Component.h"
#include "frame/Injector.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  Cycle(injector, pooled, camera, hero);
  const long before = g_allocations.load();
  for (int i = 0; i < 100; ++i) Cycle(injector, pooled, camera, hero);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(pooled.ReadyCount, 202);
}
