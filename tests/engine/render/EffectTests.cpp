/*
 * Drives particle systems, trails and lines through the frame loop in fixed time steps and checks
 * counts and positions after each stretch. The tests set public fields, run a known number of
 * frames and read the result, so the expected numbers follow from rate, lifetime and step.
 */
#include "RenderFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace Engine;
using namespace RenderTests;

namespace {
class Effects : public SceneTest {
protected:
  ParticleSystem* MakeBurst(int count) {
    // Created inactive, so a test can change more fields before activation starts the burst.
    auto* ps = GameObject::Create("Burst", nullptr, false)->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->bursts = {{0.0f, count}};
    // Equal ends leave no spread, so all particles die at the same known time.
    ps->startLifetime = {0.5f, 0.5f};
    ps->duration = 0.2f;
    return ps;
  }
  static void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(dt);
  }
};
} // namespace

TEST_F(Effects, BurstPlaysOnActivationAndDiesAfterItsLifetime) {
  ParticleSystem* ps = MakeBurst(30);
  EXPECT_FALSE(ps->IsAlive());
  ps->GetGameObject().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 30); // a time-0 burst is there at once
  Frames(5);                          // 0.25 s: past the duration, particles still flying
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_EQ(ps->ParticleCount(), 30);
  // Eleven frames make 0.55 s, past the lifetime of 0.5 s.
  Frames(6);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Effects, EmissionRespectsRateCapLoopingAndStop) {
  auto* ps = GameObject::Create("Stream")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 100;
  ps->looping = true;
  // Longer than the whole test, so no particle dies and the counts show emission alone.
  ps->startLifetime = {10, 10};
  ps->maxParticles = 40;
  Frames(2, 0.1f);
  // 100 per second over 0.2 s gives 20. The next ten frames would bring it to 120 without the cap.
  EXPECT_EQ(ps->ParticleCount(), 20);
  Frames(10, 0.1f); // loops past its 1 s duration, capped at 40
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 40);
  // A plain Stop leaves the flying particles alive; Stop(true) removes them as well.
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive());
  ps->Stop(true);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  ps->GetGameObject().SetActive(false);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Effects, ParticlesFallUnderGravityAndFreezeWhenPaused) {
  ParticleSystem* ps = MakeBurst(1);
  // Without a starting speed, gravity is all that moves the particle.
  ps->startSpeed = {0, 0};
  ps->gravityModifier = 1.0f;
  ps->startLifetime = {5, 5};
  ps->GetGameObject().SetActive(true);
  Frames(4);
  const float y = ps->GetParticle(0).Position.y;
  EXPECT_LT(y, -0.1f);
  // With time scaled to zero the position must stay exactly equal, not just close.
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_EQ(ps->GetParticle(0).Position.y, y);
}

TEST_F(Effects, TrailSamplesMovementAndForgetsOldPoints) {
  auto* trail = GameObject::Create("Shot")->AddComponent<TrailRenderer>();
  // Long enough for the count of four below: the first point is then four frames, or 0.20 s, old
  // and has not yet expired.
  trail->time = 0.22f;
  trail->minVertexDistance = 0.5f;
  Transform& t = trail->GetTransform();
  Frames(1);
  EXPECT_EQ(trail->PositionCount(), 1);
  t.SetPosition({0.2f, 0, 0}); // too close for a new point
  Frames(1);
  EXPECT_EQ(trail->PositionCount(), 1);
  for (int i = 1; i <= 3; ++i) {
    t.SetPosition({float(i), 0, 0});
    Frames(1);
  }
  // The starting point plus one for each step, as every step of 1 exceeds the minimum distance of
  // 0.5.
  EXPECT_EQ(trail->PositionCount(), 4);
  std::vector<RibbonPoint> points;
  trail->AppendPoints(points);
  ASSERT_EQ(points.size(), 5u); // the head rides on the object
  EXPECT_EQ(points.front().Position, glm::vec3(3, 0, 0));
  // U grows from the head towards the tail.
  EXPECT_GT(points.back().U, points.front().U);
  Frames(5); // 0.25 s without moving: every sampled point expires, the object restarts it
  EXPECT_LE(trail->PositionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(Effects, LinePointsAreCheckedAndFollowTheTransformWhenLocal) {
  auto* line = GameObject::Create("Rope")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  // Two positions allow the indices 0 and 1 only.
  EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
  line->SetPosition(1, {0, -3, 0});
  // The point set above is now read relative to the object: (0, -3, 0) moved by (5, 0, 0) gives
  // (5, -3, 0).
  line->useWorldSpace = false;
  line->GetTransform().SetPosition({5, 0, 0});
  std::vector<RibbonPoint> points;
  line->AppendPoints(points);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].Position, glm::vec3(5, -3, 0));
}
