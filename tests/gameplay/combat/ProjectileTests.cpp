/*
 * Follows a projectile from launch to its return to the pool: hits, ground, lifetime, damping,
 * facing and reuse. Each test launches through the fixture, runs frames and takes an empty active
 * list as the sign that the flight is over, with a subscription counting the impacts on the way.
 * Settings are fixed at a template's first clone, so cases that differ in settings register a kind
 * of their own.
 */
#include "tests/gameplay/combat/ProjectileFixture.h"

namespace {

using CombatTests::ProjectileTest;
using CombatTests::TestUnit;
using Gameplay::ProjectileController;

class ProjectileFlightTest : public ProjectileTest {
protected:
  // Two units apart, so each is hit in a frame of its own.
  std::vector<TestUnit*> EnemiesAlongX(int count) {
    std::vector<TestUnit*> row;
    for (int i = 0; i < count; ++i) row.push_back(&Unit("Enemy", {2.0f + 2.0f * float(i), 0, 0}, 0.3f));
    return row;
  }
  void TearDown() override {
    // Dropped before the base teardown, so that nothing done there can call into the counter.
    impactCounter.Reset();
    ProjectileTest::TearDown();
  }
  // For one flight: a pooled projectile's next flight starts without the last one's counter.
  void CountImpacts(ProjectileController& p) {
    impacts = 0;
    impactCounter = {p.OnImpact, [this](ProjectileController&) { ++impacts; }};
  }
  int impacts = 0;
  Engine::ScopedSubscription<ProjectileController&> impactCounter;
};

TEST_F(ProjectileFlightTest, PassThroughCountLimitsTheHits) {
  struct Case {
    int passThrough;
    size_t hits;
  };
  // Pass-through counts of 0 and 1 both end the flight at the first hit; 3 strikes three of the
  // four enemies and leaves the last one untouched.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
    std::vector<TestUnit*> row = EnemiesAlongX(4);
    ProjectileController& p = Launch({0, 0, 0}, {1, 0, 0}, c.passThrough);
    CountImpacts(p);
    // 80 frames at 10 units a second cover 12.5 units, well past the last enemy at x = 8, so an
    // unstopped projectile would have met the whole row.
    Frames(80);
    size_t hits = 0;
    // Summed over the whole row: together with the single hit checked on each of the first enemies
    // below, this proves that the ones behind took none.
    for (TestUnit* enemy : row) hits += enemy->damage.size();
    EXPECT_EQ(hits, c.hits) << c.passThrough;
    EXPECT_EQ(impacts, int(c.hits));
    for (size_t i = 0; i < c.hits; ++i) {
      ASSERT_EQ(row[i]->damage.size(), 1u);
      EXPECT_EQ(row[i]->damage[0].Origin, &p.GetTransform());
      EXPECT_EQ(row[i]->damage[0].DamagePoints, 1.0f);
    }
    EXPECT_TRUE(projectiles->ActiveProjectiles().empty());
    // The old row goes, and a frame runs, before the next case puts its enemies at the same
    // positions.
    for (TestUnit* enemy : row) Engine::GameObject::Destroy(&enemy->GetGameObject());
    Frames(1);
  }
}

TEST_F(ProjectileFlightTest, FallingBelowTheGroundImpactsOnceAndIsRecycledThatFrame) {
  // Takes effect because the launch below is the first clone of the default kind.
  projectile.groundLevel = 0.0f;
  ProjectileController& p = Launch({0, 1, 0}, {0, -1, 0});
  CountImpacts(p);
  int frames = 0;
  // A step moves 10 / 64 = 0.15625 units, so the height is 0.0625 after six steps and below zero
  // after seven. The cap of 60 ends the loop if the projectile never stops.
  while (!projectiles->ActiveProjectiles().empty() && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(impacts, 1);
  // 1 unit at 10 units a second: the step that crosses the ground is the seventh.
  EXPECT_EQ(frames, 7);
  EXPECT_FALSE(p.GetGameObject().ActiveSelf());
}

TEST_F(ProjectileFlightTest, LifetimeAndStandstillStopWithoutAnImpact) {
  struct Case {
    float lifetime, damping;
    int minFrames, maxFrames;
  };
  // 0.5 s at 64 steps a second; damping 5 a second takes about 2.3 s to creep under 1e-5.
  for (const Case& c : {Case{0.5f, 0.0f, 32, 33}, Case{0.0f, 5.0f, 140, 160}}) {
    projectile = {1.0f, c.lifetime, -100.0f, c.damping};
    // The name differs per case, Slow32 and Slow140, so each case gets a template built with its
    // own settings. With damping 5 a step keeps 1 - 5 / 64 = 0.922 of the speed, which takes about
    // 142 steps to fall from 1 to 1e-5.
    ProjectileController& p = Launch({0, 0, 0}, {1, 0, 0}, 0, &Kind("Slow" + std::to_string(c.minFrames)));
    CountImpacts(p);
    int frames = 0;
    while (!projectiles->ActiveProjectiles().empty() && frames < 400) {
      Frames(1);
      ++frames;
    }
    EXPECT_GE(frames, c.minFrames) << c.lifetime;
    EXPECT_LE(frames, c.maxFrames) << c.lifetime;
    EXPECT_EQ(impacts, 0);
  }
}

TEST_F(ProjectileFlightTest, AZeroDirectionStopsAtTheFirstStepFacingAsBefore) {
  ProjectileController& p = Launch({0, 0, 0}, {0, 0, 0});
  // A zero velocity has no direction to face, so the rotation at launch has to survive the step.
  // The projectile is pooled rather than destroyed, which is why it can still be read after it
  // stops.
  const glm::quat facing = p.GetTransform().Rotation();
  Frames(1);
  EXPECT_TRUE(projectiles->ActiveProjectiles().empty());
  EXPECT_EQ(p.GetTransform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(p.GetTransform().Rotation(), facing);
}

TEST_F(ProjectileFlightTest, ItFacesItsFlightAndTurnsWhenADampingStepOvershootsZero) {
  struct Case {
    float damping;
    glm::vec3 forward;
  };
  // At 64 steps a second, damping 96 takes 1.5 times the velocity off each step.
  for (const Case& c : {Case{2.0f, {1, 0, 0}}, Case{96.0f, {-1, 0, 0}}}) {
    projectile = {10.0f, 0.0f, -100.0f, c.damping};
    ProjectileController& p = Launch({0, 0, 0}, {1, 0, 0}, 0, &Kind("Damped" + std::to_string(int(c.damping))));
    Frames(1);
    // Damping 2 leaves 1 - 2 / 64 = 0.97 of the velocity and the heading stays +x; damping 96
    // leaves 1 - 1.5 = -0.5 of it, so 10 becomes -5 and the projectile faces -x.
    EXPECT_NEAR(glm::length(p.GetTransform().Forward() - c.forward), 0.0f, 1e-5f) << c.damping;
    projectiles->ClearProjectiles();
  }
}

TEST_F(ProjectileFlightTest, ARecycledProjectileIsHandedOutAgainFresh) {
  ProjectileController& first = Launch({0, 0, 0}, {1, 0, 0});
  first.ForceImpact();
  Frames(1);
  ASSERT_TRUE(projectiles->ActiveProjectiles().empty());
  ProjectileController& second = Launch({0, 5, 0}, {0, 1, 0});
  // The very same object comes back, so whatever the first flight left behind, its impact, heading
  // or position, would show in the checks below.
  EXPECT_EQ(&second, &first);
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(second.CanAttack());
  Frames(1);
  EXPECT_GT(second.GetTransform().Position().y, 5.0f);
  EXPECT_NEAR(glm::length(second.GetTransform().Forward() - glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
  projectiles->ClearProjectiles();
  EXPECT_TRUE(projectiles->ActiveProjectiles().empty());
  EXPECT_FALSE(second.GetGameObject().ActiveSelf());
  // Recycling took its body out of the fight.
  Frames(1);
  EXPECT_EQ(manager->BodyCount(), 0u);
}

} // namespace
