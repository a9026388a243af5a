/*
 * Plays particle effects and camera shakes repeatedly and requires that, once warmed up, they make
 * no heap allocations. Two rounds run before the counter starts, so that pools and buffers can
 * reach their working size, and ten more rounds are then measured.
 */
#include "FeedbackFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/CameraShakeData.h"
#include "lib/feedback/CameraShakeManager.h"
#include "lib/feedback/VfxController.h"
#include "lib/feedback/VfxManager.h"
#include "tests/support/AllocationCounter.h"

using namespace Engine;

namespace {
class FeedbackAllocationTest : public FeedbackTests::FeedbackFixture {};
} // namespace

TEST_F(FeedbackAllocationTest, WarmEffectsAndShakesAllocateNothing) {
  const Template& impact = Templates::Register("Impact", [](GameObject& root) {
    root.AddComponent<Kiv::VuvivOre::VfxController>();
    auto* system = root.AddComponent<ParticleSystem>();
    system->looping = false;
    system->duration = 0.1f;
    system->bursts = {{0.0f, 6}};
    system->startLifetime = {0.2f, 0.3f};
    system->maxParticles = 12;
  });
  auto* camera = GameObject::Create("Camera")->AddComponent<VirtualCamera>();
  Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(camera);
  const Kiv::VuvivOre::CameraShakeData shake{1.0f, 0.15f};

  auto round = [&] {
    for (int i = 0; i < 8; ++i) {
      Kiv::VuvivOre::VfxController::Play(impact, {float(i), 0.0f, 0.0f});
      shake.Shake();
      Frame();
    }
    // Ten frames of 0.05 s make 0.5 s, longer than the 0.3 s the last particles can live. The
    // effects are back in the pool before the next round, so the demand for instances does not
    // grow from round to round.
    Frames(10);
  };
  round();
  round();
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_EQ(Kiv::VuvivOre::VfxManager::Instance().ActiveCount(), 0u);
}
