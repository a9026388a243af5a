/*
 * Tests the life of pooled visual effects: playing one at a position, returning it when its
 * particles are gone, and reusing the instance. Two templates share the same sparks, one finite
 * and one looping, and the manager's active count shows which effects are still out. Finite
 * effects come back by themselves, while looping and manually controlled ones wait for Remove.
 */
#include "FeedbackFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxController.h"
#include "lib/feedback/VfxManager.h"

#include <glm/geometric.hpp>
#include <set>

using namespace Engine;
using Kiv::VuvivOre::VfxController;
using Kiv::VuvivOre::VfxManager;

namespace {
// A burst of sparks that lives 0.3 s, on a child of the effect's root.
void Sparks(GameObject& root, bool looping) {
  root.AddComponent<VfxController>();
  auto* system = GameObject::Create("Sparks", &root.GetTransform(), true)->AddComponent<ParticleSystem>();
  system->looping = looping;
  system->duration = 0.1f;
  system->rateOverTime = 0.0f;
  // One burst of eight at the start with no steady rate gives an exact particle count. With zero
  // start speed the particles also stay where they appear, so the tests can compare positions.
  system->bursts = {{0.0f, 8}};
  system->startLifetime = {0.3f, 0.3f};
  system->startSpeed = {0.0f, 0.0f};
  system->maxParticles = 16;
}

class VfxTest : public FeedbackTests::FeedbackFixture {
protected:
  void SetUp() override {
    FeedbackFixture::SetUp();
    _burst = &Templates::Register("Burst", [](GameObject& root) { Sparks(root, false); });
    _smoke = &Templates::Register("Smoke", [](GameObject& root) { Sparks(root, true); });
  }
  static size_t Active() { return VfxManager::Instance().ActiveCount(); }

  const Template* _burst = nullptr;
  const Template* _smoke = nullptr;
};
} // namespace

TEST_F(VfxTest, FiniteEffectPlaysWhereAskedAndReturnsAfterItsParticlesDie) {
  VfxController* fx = VfxController::Play(*_burst, {3.0f, -4.0f, 0.0f});
  // The controller sits on the root and the particle system on a child, so this also shows that
  // children are searched.
  ASSERT_EQ(fx->Particles().size(), 1u);
  const ParticleSystem& sparks = *fx->Particles()[0];
  ASSERT_EQ(sparks.ParticleCount(), 8);
  EXPECT_LT(glm::distance(sparks.GetParticle(0).Position, glm::vec3(3.0f, -4.0f, 0.0f)), 1e-4f);
  EXPECT_EQ(Active(), 1u);
  // Six frames are 0.3 s, the particles' whole lifetime, and the effect still counts as active. It
  // must be back after two more, at 0.4 s.
  Frames(6);
  EXPECT_EQ(Active(), 1u);
  Frames(2);
  EXPECT_EQ(Active(), 0u);
  EXPECT_FALSE(fx->GetGameObject().ActiveSelf());

  // Played again elsewhere, the pooled instance comes back with fresh particles there.
  VfxController* again = VfxController::Play(*_burst, {-1.0f, 0.0f, 0.0f});
  EXPECT_EQ(again, fx);
  EXPECT_LT(glm::distance(again->Particles()[0]->GetParticle(0).Position, glm::vec3(-1.0f, 0.0f, 0.0f)), 1e-4f);
}

TEST_F(VfxTest, LoopingOrManualEffectsStayUntilRemoved) {
  VfxController* smoke = VfxController::Play(*_smoke, {});
  VfxController* manual = VfxController::Play(*_burst, {});
  // Without this flag the burst would return by itself well within the 2 s that the 40 frames
  // take.
  manual->ManualDestroy = true;
  Frames(40);
  EXPECT_EQ(Active(), 2u);
  smoke->Remove();
  manual->Remove();
  EXPECT_EQ(Active(), 0u);
  EXPECT_FALSE(smoke->GetGameObject().ActiveSelf());

  LogCapture capture;
  // Removing an effect twice is tolerated: it logs a warning and does nothing worse.
  manual->Remove();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is not an active effect"));
}

TEST_F(VfxTest, RepeatedShortEffectsReuseAHandfulOfInstances) {
  std::set<VfxController*> instances;
  for (int i = 0; i < 30; ++i) {
    // A set keeps distinct pointers, so its size is the number of instances that 30 plays needed.
    instances.insert(VfxController::Play(*_burst, {float(i), 0.0f, 0.0f}));
    Frames(2);
  }
  Frames(10);
  EXPECT_EQ(Active(), 0u);
  // Each lives about seven frames, so four or five are ever out at once.
  EXPECT_LE(instances.size(), 5u);
}

TEST_F(VfxTest, AnEffectDestroyedByItsOwnerIsDropped) {
  VfxController* smoke = VfxController::Play(*_smoke, {});
  // This bypasses Remove, so the manager has to notice that the object is gone and must not hand
  // it out again.
  GameObject::Destroy(&smoke->GetGameObject());
  Frames(2);
  EXPECT_EQ(Active(), 0u);
  EXPECT_NE(VfxController::Play(*_smoke, {}), nullptr);
}
