/*
 * Runs the real turret and combat managers, cloned from the content templates, against one enemy
 * that records its hits. SetUp loads the configuration, registers sounds and templates, and binds
 * stats, aim point and camera before it adds the managers and the turret. Each test then activates
 * the turret itself, holds a finger down, runs simulated seconds and reads target->damage.
 */
#include "content/config/ConfigAssets.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/anim/Tweens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "frame/InjectionContainer.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/combat/WeaponController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/CampStat.h"
#include "tests/gameplay/combat/CombatFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace Gameplay::Stats;
using CombatTests::TestUnit;

// The shipped turret and managers, cloned from their templates with the shipped tuning, aiming
// along +x at an enemy on the unit layer.
class CombatTemplateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Tweens::Install();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    // The tuning is loaded before the templates that are cloned with it.
    Content::LoadConfigAssets(Content::ConfigDirectory());
    Content::RegisterSounds();
    Content::RegisterCombatTemplates();
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind<IAttackPowerStatOwner>(&camp);
    injector.Bind<IAttackPowerMultiplierStatOwner>(&camp);
    injector.Bind<IAttackSpeedMultiplierStatOwner>(&camp);
    Engine::GameObject* aim = Engine::GameObject::Create("Aim");
    aim->GetTransform().SetPosition({12.0f, 2.0f, 0.0f});
    injector.Bind(&aim->GetTransform(), Gameplay::InjectConstant::FpsCameraTarget);
    // The eye's line of sight runs through the enemy: the turret fires at what the crosshair is on.
    auto* camera = Engine::GameObject::Create("DefendCamera")->AddComponent<Engine::VirtualCamera>();
    camera->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    camera->SetLookAt(&aim->GetTransform());
    injector.Bind(camera, Gameplay::InjectConstant::DefendCamera);

    projectiles = Content::AddCombatManagers().GetComponent<Gameplay::ProjectileManager>();
    turret = &Content::AddTurret({0.0f, 1.0f, 0.0f});
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    enemy->SetLayer(Engine::Layers::NameToLayer(Content::CombatLayerNames::Unit));
    // On the line of sight at y = 2, between the camera at x = 0 and the aim point at x = 12. The
    // turret's root sits a unit lower, so the shots have to converge on that line.
    enemy->GetTransform().SetPosition({7.0f, 2.0f, 0.0f});
    enemy->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    target = enemy->AddComponent<TestUnit>();
    // Enough health to outlast the shooting, so the target is there for the whole run.
    target->hp = 1e9f;
    // Recording a hit must not grow the vector while a test is counting allocations.
    target->damage.reserve(10000);
  }
  void TearDown() override {
    Engine::Input::InjectPointerUp(0, {10, 10});
    // Runs while camp still exists: the injector was given its address, and the fixture's members
    // die only after TearDown.
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
  }
  static void Seconds(float seconds) {
    // The time is summed in floats, so rounding can add a frame. Good for spans of time, not for
    // exact frame counts.
    for (float t = 0; t < seconds; t += Engine::Time::FixedDeltaTime())
      Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  CampStat camp;
  Gameplay::ProjectileManager* projectiles = nullptr;
  Engine::GameObject* turret = nullptr;
  TestUnit* target = nullptr;
};

TEST_F(CombatTemplateTest, TheTurretShootsTheEnemyItAimsAtWhileAFingerIsHeld) {
  static_cast<IAttackPowerStatOwner&>(camp).SetValue(5.0f);
  turret->SetActive(true);
  // An idle second with the turret already active, so the shots counted later can only come from
  // the finger.
  Seconds(1.0f);
  EXPECT_TRUE(target->damage.empty()) << "no finger, no shots";

  Engine::Input::InjectPointerDown(0, {10, 10});
  Seconds(1.0f);
  ASSERT_GE(target->damage.size(), 3u);
  // Only the base power was set, so a hit carries exactly that 5 as long as the camp's multiplier
  // is left alone.
  EXPECT_EQ(target->damage[0].DamagePoints, 5.0f);
  // Every hit projectile went back to the pool; those still flying are the last volleys'.
  EXPECT_LE(projectiles->ActiveProjectiles().size(), 3u);
}

TEST_F(CombatTemplateTest, SteadyShootingAllocatesNothing) {
  turret->SetActive(true);
  Engine::Input::InjectPointerDown(0, {10, 10});
  // Past the first magazine and reload, so every pool and buffer has grown.
  Seconds(10.0f);
  const size_t hits = target->damage.size();
  // Created after the warm-up and after the hit count is taken, so that its span holds nothing but
  // the five seconds of shooting.
  TestSupport::AllocationCounter counter;
  Seconds(5.0f);
  EXPECT_EQ(counter.Count(), 0u);
  // Guards the check above: a turret that had stopped firing would allocate nothing either.
  EXPECT_GT(target->damage.size(), hits + 10);
}

} // namespace
