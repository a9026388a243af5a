/*
 * Supplies the world that the power-up tests run in: an empty scene, a hero with a place for
 * power-up instances, a configuration with two power-ups and a manager connected through the
 * injector. Setting up goes from the runtime to the configuration to the hero and ends with the
 * manager, which needs the others. Tests then act on the manager and let time pass by running
 * frames of fixed length.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "frame/InjectionContainer.h"
#include "gameplay/powerups/HeroPowerUpController.h"
#include "gameplay/powerups/PowerUpConfigData.h"
#include "gameplay/powerups/PowerUpController.h"
#include "gameplay/powerups/PowerUpManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace PowerUpTests {

// Links the configured power-ups to the registered template; the two sides must use the same name.
inline constexpr const char* PowerUpTemplate = "TestPowerUp";
inline constexpr float FrameSeconds = 0.1f;

// A power-up whose effect only counts its uses.
class CountingPowerUpController final : public Gameplay::PowerUps::PowerUpController {
public:
  int Uses = 0;

protected:
  void OnUse() override { ++Uses; }
};

// A hero root to hold instances, two power-ups (bomb: 3 charges, 2 s; scanner: 1 charge,
// 4 s) and the manager bound in the injector, as the gameplay context binds it.
class PowerUpTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears what an earlier test left behind, as the runtime is shared by the whole process.
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("PowerUps", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("PowerUps");
    Engine::Templates::Register(PowerUpTemplate,
                                [](Engine::GameObject& root) { root.AddComponent<CountingPowerUpController>(); });
    // Room is reserved before the first entry, so adding the scanner does not move the bomb and
    // leave its pointer dangling.
    config.powerUps.reserve(4);
    bomb = &config.powerUps.emplace_back(
        Gameplay::PowerUps::PowerUpData{"Bomb", "Bomb", PowerUpTemplate, 2.0f, 3, "bomb"});
    scanner = &config.powerUps.emplace_back(
        Gameplay::PowerUps::PowerUpData{"Scanner", "Scanner", PowerUpTemplate, 4.0f, 1, "scanner"});

    heroObject = Engine::GameObject::Create("Hero");
    auto* root = Engine::GameObject::Create("PowerUps", &heroObject->GetTransform());
    auto& injector = Injector();
    // The hero's controller and the configuration are bound before the manager is instantiated, so
    // the injector can supply them.
    injector.Bind(root->AddComponent<Gameplay::PowerUps::HeroPowerUpController>());
    injector.Bind<Gameplay::PowerUps::IPowerUpConfigData>(&config);
    manager = injector.Instantiate<Gameplay::PowerUps::PowerUpManager>();
    injector.Bind(manager.get());
  }
  void TearDown() override {
    // The manager goes first, while the objects it works with still exist.
    manager.reset();
    Engine::Runtime::Reset();
  }

  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(FrameSeconds);
  }
  // Throws std::out_of_range for a power-up that is not held.
  int32_t Charges(const Gameplay::PowerUps::PowerUpData& p) const {
    return manager->GetPowerUpController(p).Quantity();
  }

  Gameplay::PowerUps::PowerUpConfigData config;
  const Gameplay::PowerUps::PowerUpData* bomb = nullptr;
  const Gameplay::PowerUps::PowerUpData* scanner = nullptr;
  Engine::GameObject* heroObject = nullptr;
  std::unique_ptr<Gameplay::PowerUps::PowerUpManager> manager;
};

} // namespace PowerUpTests
