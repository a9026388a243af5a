#include "content/config/GameConfig.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "frame/InjectionContainer.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/input/SingleJoystick.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// The shipped hero, its pick-up manager and the camp's pad, as the gameplay scene has them.
struct Rig {
  Gameplay::Stats::HeroStat stats;
  Kiv::Currency::CurrencyModel currency;
  Kiv::Inputs::SingleJoystick* joystick = nullptr;
  Gameplay::PickUpManager* manager = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Gameplay::HeroPickUpController* carry = nullptr;
  const Gameplay::PickUpData* ore = nullptr;

  Rig() {
    Engine::Runtime::Reset();
    Engine::Tweens::Install();
    Kiv::Injection::InjectionContainer::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    Content::GameConfig::Load(Content::GameConfig::DefaultDirectory());
    Content::RegisterTileTemplates();
    Content::RegisterHeroTemplates();
    const Content::GameConfig& config = Content::GameConfig::Get();
    ore = config.pickUps.FindPickUpData("CopperOre");
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind<Gameplay::IGameplayConfig>(&config.gameplay);
    injector.Bind<Gameplay::IHeroData>(&config.hero);
    injector.Bind<Gameplay::Stats::ICarrySizeStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IDrillStrengthStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IDrillStrengthMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::ICarryStrengthMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IMotionSpeedMultiplierStatOwner>(&stats);
    injector.Bind(&currency, Gameplay::InjectConstant::ResourceCurrency);
    joystick = Engine::GameObject::Create("Joystick")->AddComponent<Kiv::Inputs::SingleJoystick>();
    joystick->keyboardSteering = false;
    injector.Bind(joystick);
    manager = Engine::Templates::Get(Content::HeroTemplateNames::PickUpManager)
                  .Clone()
                  ->GetComponent<Gameplay::PickUpManager>();
    Engine::GameObject* heroObject = Engine::Templates::Get(Content::HeroTemplateNames::Hero).Clone();
    hero = heroObject->GetComponent<Gameplay::HeroController>();
    carry = heroObject->GetComponent<Gameplay::HeroPickUpController>();
    Engine::Templates::Get(Content::HeroTemplateNames::DropArea).Clone()->GetTransform().SetPosition({20, 0, 0});
  }
  ~Rig() {
    Engine::Runtime::Reset();
    Kiv::Injection::InjectionContainer::Reset();
  }
  static void Frame() { Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime()); }
};

// One frame of flying with a full load while loose ore lies within reach (state.range(0)
// pieces): detection, the distance check, the weight and the ropes.
void BM_HaulingFrame(benchmark::State& state) {
  auto rig = std::make_unique<Rig>();
  rig->manager->Create(*rig->ore, {0, 0}, 3);
  for (int i = 0; i < 30; ++i) Rig::Frame();
  for (int i = 0; i < state.range(0); ++i) rig->manager->Create(*rig->ore, {(i % 7) - 3, -2 - i / 7}, 1);
  int frame = 0;
  for (auto _ : state) {
    const float a = 0.05f * static_cast<float>(frame++);
    rig->joystick->Joystick().OnInputChanged().Raise({std::cos(a), std::sin(a)});
    Rig::Frame();
  }
  state.counters["carried"] = rig->carry->GrabbedCount();
}
BENCHMARK(BM_HaulingFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// Spawning a burst of three, grabbing them and delivering them at the pad: one round trip.
void BM_SpawnGrabDeliver(benchmark::State& state) {
  auto rig = std::make_unique<Rig>();
  for (auto _ : state) {
    rig->hero->Teleport({0, 0, 0});
    rig->manager->Create(*rig->ore, {0, 0}, 3);
    for (int i = 0; i < 5; ++i) Rig::Frame();
    rig->hero->Teleport({20, 0.5f, 0});
    for (int i = 0; i < 3; ++i) Rig::Frame();
  }
  state.counters["delivered"] = rig->currency.GetValue("copper");
}
BENCHMARK(BM_SpawnGrabDeliver)->Unit(benchmark::kMicrosecond);

} // namespace
