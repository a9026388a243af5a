/*
 * Builds the small world shared by the hero tests: layers, tuning data, an ore template, the
 * dependency bindings, a pick-up manager, a joystick and a hero that can fly and carry. The
 * bindings and components hold raw pointers to the fixture's members, so the members must outlive
 * the runtime objects. Bindings are made first, then the manager, then the hero, because later
 * parts are injected with earlier ones. Tests change config or heroData, place ore and tiles with
 * the helpers, and advance time with Frames.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frame/AutoInjector.h"
#include "frame/InjectionContainer.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/input/SingleJoystick.h"

#include <gtest/gtest.h>

namespace HeroTests {

inline constexpr int HeroLayer = 8;
inline constexpr int TileLayer = 9;
inline constexpr int PickUpLayer = 10;
inline constexpr const char* OreTemplate = "TestOre";
inline constexpr float OreRadius = 0.2f;

// A hero on a small flat world with no gravity, a pick-up manager and one ore kind that pays
// "copper"; tests change the tuning before they run frames.
class HeroTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Layers::SetName(HeroLayer, "Hero");
    Engine::Layers::SetName(TileLayer, "Tile");
    Engine::Layers::SetName(PickUpLayer, "PickUp");
    // Without this the ore would bump into the hero that carries it and disturb the measured
    // velocities.
    Engine::Layers::SetCollides(HeroLayer, PickUpLayer, false);
    Engine::Physics::SetGravity(glm::vec3(0.0f));

    config.pickUpDetectionRadius = 1.5f;
    // Far beyond the distances used in most tests, so the distance rule stays out of the way until
    // a test lowers it.
    config.pickUpDistanceThreshold = 100.0f;
    heroData.baseMovementForce = 10.0f;
    heroData.baseMass = 2.0f;
    copper.Uid = "copper";
    pickUps.kinds.reserve(8); // tests add kinds; pointers into the list must stay valid
    // The last value is the weight of one ore, 1.5, used in the thrust calculations of the hero
    // tests.
    ore = &pickUps.kinds.emplace_back(Gameplay::PickUpData{"CopperOre", OreTemplate, 1.5f});
    pickUps.items.push_back({ore, &copper});

    RegisterOreTemplate();
    BindShared();
    BuildManager();
    BuildHero();
  }
  void TearDown() override {
    // GoogleTest calls TearDown before it destroys the fixture, so the engine objects are reset
    // while the members they point to still exist.
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
  }

  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }
  static void Frames(int n) {
    // Each frame lasts exactly one fixed step, which lets tests count physics steps in frames.
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  // Ore that stays where it is put unless told otherwise (no spring pull).
  void RegisterOreTemplate() {
    // The builder reads oreSpring when it runs, not when the fixture is declared. A test that
    // wants another strength sets the field and then registers the template again.
    Engine::Templates::Register(OreTemplate, [this](Engine::GameObject& root) {
      root.SetLayer(PickUpLayer);
      root.AddComponent<Engine::SphereCollider>()->SetRadius(OreRadius);
      auto* body = root.AddComponent<Engine::Rigidbody>();
      // The ore stays in the XY plane and may turn about Z alone, unlike the hero, whose rotation
      // is frozen completely.
      body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ |
                           Engine::RigidbodyConstraints::FreezeRotationX |
                           Engine::RigidbodyConstraints::FreezeRotationY);
      auto* pickUp = root.AddComponent<Gameplay::PickUpController>();
      pickUp->body = body;
      pickUp->settings.springStrength = oreSpring;
      pickUp->settings.damper = 0.0f;
      // Ore is created later by the manager, out of reach of the direct Inject calls used for the
      // hero, so each one carries a component that sees to its injection.
      root.AddComponent<Kiv::Injection::AutoInjector>()->Add(pickUp);
    });
  }

  void BindShared() {
    auto& injector = Injector();
    injector.Bind<Gameplay::IGameplayConfig>(&config);
    injector.Bind<Gameplay::IHeroData>(&heroData);
    // One stats object stands behind three interfaces, so a test can change a value through one of
    // them and the hero code sees it at once.
    injector.Bind<Gameplay::Stats::ICarrySizeStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::ICarryStrengthMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IMotionSpeedMultiplierStatOwner>(&stats);
    // The currency is bound under a key, so whoever asks for it must name that key as well as the
    // type.
    injector.Bind(&currency, Gameplay::InjectConstant::ResourceCurrency);
  }

  void BuildManager() {
    // The object stays inactive until its configuration and prewarm count are set, so that
    // activation sees the final values.
    auto* go = Engine::GameObject::Create("PickUpManager", nullptr, false);
    manager = go->AddComponent<Gameplay::PickUpManager>();
    manager->pickUpConfigData = &pickUps;
    // Tests tune the ore template before they spawn; prewarmed clones would predate that.
    manager->prewarmPerKind = 0;
    go->SetActive(true);
    Injector().Inject(manager);
    // The manager is bound here, before BuildHero runs, so that it is available when the hero's
    // components are injected.
    Injector().Bind(manager);
  }

  void BuildHero() {
    joystick = Engine::GameObject::Create("Joystick")->AddComponent<Kiv::Inputs::SingleJoystick>();
    // Leaves the stick to the events that tests raise, so real input devices can't change a
    // result.
    joystick->deviceSteering = false;
    Injector().Bind(joystick);
    heroObject = Engine::GameObject::Create("Hero", nullptr, false);
    heroObject->SetLayer(HeroLayer);
    heroObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
    body = heroObject->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotation);
    hero = heroObject->AddComponent<Gameplay::HeroController>();
    hero->body = body;
    carry = heroObject->AddComponent<Gameplay::HeroPickUpController>();
    carry->heroController = hero;
    carry->body = body;
    // The controller takes bit masks, not layer numbers. Ore and tiles have separate masks because
    // one is searched for things to grab and the other for walls in between.
    carry->layer = Engine::Layers::Bit(PickUpLayer);
    carry->tileLayer = Engine::Layers::Bit(TileLayer);
    heroObject->SetActive(true);
    // The carry controller is bound before the hero is injected, so the hero's injection can
    // already find it.
    Injector().Bind(carry);
    Injector().Inject(hero);
    Injector().Inject(carry);
  }

  // count pick-ups of the test kind spawned at one cell.
  void Spawn(Gameplay::IntVec2 cell, int count = 1) { manager->Create(*ore, cell, count); }
  // The newest pick-up is at the back of the active list. The list must not be empty, since back()
  // on an empty container is undefined.
  Gameplay::PickUpController* Last() const { return manager->ActivePickUps().back().PickUp; }
  // Spawns at cell (0, 0) and then moves the new ore to the exact point, because Spawn accepts
  // whole cells only.
  Gameplay::PickUpController* PlaceOre(const glm::vec3& position) {
    Spawn({0, 0});
    Gameplay::PickUpController* pickUp = Last();
    pickUp->GetTransform().SetPosition(position);
    return pickUp;
  }
  static Engine::BoxCollider* Tile(const glm::vec3& position) {
    auto* go = Engine::GameObject::Create("Tile");
    go->SetLayer(TileLayer);
    go->GetTransform().SetPosition(position);
    // The box keeps its default size, so a tile placed at x = 3 has its near face at 2.5.
    return go->AddComponent<Engine::BoxCollider>();
  }

  Gameplay::GameplayConfigData config;
  Gameplay::HeroData heroData;
  Gameplay::Stats::HeroStat stats;
  Kiv::Currency::CurrencyModel currency;
  Kiv::Currency::CurrencyData copper;
  Gameplay::PickUpConfigData pickUps;
  // Points into pickUps.kinds, so it holds only as long as that list does not reallocate.
  const Gameplay::PickUpData* ore = nullptr;
  float oreSpring = 0.0f;

  Gameplay::PickUpManager* manager = nullptr;
  Kiv::Inputs::SingleJoystick* joystick = nullptr;
  Engine::GameObject* heroObject = nullptr;
  Engine::Rigidbody* body = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Gameplay::HeroPickUpController* carry = nullptr;
};

} // namespace HeroTests
