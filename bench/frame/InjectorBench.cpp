/*
 * Times the injector in three situations: binding before injecting, injecting before binding, and
 * injecting with everything already bound. Collaborators holds one object for each point that
 * FiveSlots declares. The first two benchmarks unbind everything at the end of a pass, so that the
 * next pass starts with no bindings and repeats the same work.
 */
#include "engine/core/Component.h"
#include "frame/Injector.h"

#include <benchmark/benchmark.h>

using Kiv::Injection::Injector;

namespace {
// These types are empty because only their type and address matter to a binding.
struct Camera {};
struct Hero {};
struct Wallet {};
struct Map {};
struct Config {};

class FiveSlots : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(FiveSlots);

public:
  // Gives the benchmarks a result to pass to DoNotOptimize.
  void OnReady() override { ++ReadyCount; }
  int ReadyCount = 0;

private:
  Camera* _camera = nullptr;
  Hero* _hero = nullptr;
  Wallet* _wallet = nullptr;
  Map* _map = nullptr;
  Config* _config = nullptr;
};
// Two points have a string key and three go by type alone, so both forms are timed. The keys must
// match those in BindAll, or their points stay unfilled and the component does not become ready.
KIV_INJECT_POINTS(FiveSlots, Engine::Component, KIV_INJECT(_camera, "MainCamera"), KIV_INJECT(_hero),
                  KIV_INJECT(_wallet, "ResourceCurrency"), KIV_INJECT(_map), KIV_INJECT(_config));

struct Collaborators {
  Camera camera;
  Hero hero;
  Wallet wallet;
  Map map;
  Config config;

  void BindAll(Injector& injector) {
    injector.Bind(&camera, "MainCamera");
    injector.Bind(&hero);
    injector.Bind(&wallet, "ResourceCurrency");
    injector.Bind(&map);
    injector.Bind(&config);
  }
  // Takes the address alone, also for the two objects that were bound with a key.
  void UnbindAll(Injector& injector) {
    injector.Unbind(&camera);
    injector.Unbind(&hero);
    injector.Unbind(&wallet);
    injector.Unbind(&map);
    injector.Unbind(&config);
  }
};

// Five binds, one inject of a component with five points, five unbinds.
void BM_BindThenInject(benchmark::State& state) {
  Injector injector;
  Collaborators c;
  // Declared last and so destroyed first, while the collaborators and the injector still exist.
  FiveSlots component;
  for (auto _ : state) {
    c.BindAll(injector);
    injector.Inject(&component);
    c.UnbindAll(injector);
  }
  benchmark::DoNotOptimize(component.ReadyCount);
}
BENCHMARK(BM_BindThenInject);

// The component is injected first; the five binds fill its pending points and make it ready.
void BM_InjectThenBind(benchmark::State& state) {
  Injector injector;
  Collaborators c;
  FiveSlots component;
  for (auto _ : state) {
    // Nothing is bound at this moment, so all five points wait until the last bind completes the
    // set.
    injector.Inject(&component);
    c.BindAll(injector);
    c.UnbindAll(injector);
  }
  benchmark::DoNotOptimize(component.ReadyCount);
}
BENCHMARK(BM_InjectThenBind);

// Injection alone, everything already bound (a pooled clone's AutoInjector).
void BM_InjectBound(benchmark::State& state) {
  Injector injector;
  Collaborators c;
  // Bound once outside the loop, which leaves Inject as the only timed call.
  c.BindAll(injector);
  FiveSlots component;
  for (auto _ : state) injector.Inject(&component);
  benchmark::DoNotOptimize(component.ReadyCount);
}
BENCHMARK(BM_InjectBound);
} // namespace
