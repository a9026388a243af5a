/*
 * Checks how pick-ups are spawned, paid out and reused. Spawning places and kicks them around a
 * point; consuming takes them out of play and queues their payouts, where currency is credited
 * directly and a power-up opens a selector that holds back what follows. The tests close a fake
 * selector by hand and run a frame to let the queue move on. Further tests cover lookups of
 * unknown kinds and the state of a pick-up that returns from the pool.
 */
#include "engine/core/Log.h"
#include "gameplay/pickups/IPowerUpPayout.h"
#include "tests/gameplay/hero/HeroFixture.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace {

using Gameplay::PickUpController;
using Gameplay::PowerUps::PowerUpData;
using HeroTests::HeroTest;

constexpr float Pi = glm::pi<float>();

// Stands in for the power-up selector: stays open until the test closes it.
struct Selector : Gameplay::PowerUps::IPowerUpPayout {
  // Keeps addresses in order of opening, so tests can tell which power-up arrived and how often.
  std::vector<const PowerUpData*> opened;
  bool open = false;
  void Open(const PowerUpData& powerUpData) override {
    opened.push_back(&powerUpData);
    // Stays set until a test clears it, which is what makes the payout wait.
    open = true;
  }
  bool IsOpen() const override { return open; }
};

class PickUpManagerTest : public HeroTest {
protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Without this the hero would collect pick-ups by itself and change the counts; a test that
    // needs grabbing turns it on.
    config.autoGrabEnabled = false;
    // The pointers kept here lead into the list of kinds, so its elements must not move
    // afterwards.
    bomb = &pickUps.kinds.emplace_back(Gameplay::PickUpData{"BombGem", HeroTests::OreTemplate, 1.0f});
    rock = &pickUps.kinds.emplace_back(Gameplay::PickUpData{"Rock", HeroTests::OreTemplate, 1.0f});
    unlisted = &pickUps.kinds.emplace_back(Gameplay::PickUpData{"Mystery", HeroTests::OreTemplate, 1.0f});
    pickUps.items.push_back({bomb, bombPowerUp});
    // Rock is listed but has no item, while the third kind is not listed at all. The two cases pay
    // nothing, yet lookups tell them apart.
    pickUps.items.push_back({rock, std::monostate{}});
    manager->powerUpPayout = &selector;
  }
  // One pick-up of each kind, taken out of play in this order.
  void Deliver(std::initializer_list<const Gameplay::PickUpData*> kinds) {
    std::vector<PickUpController*> delivered;
    for (const Gameplay::PickUpData* kind : kinds) {
      manager->Create(*kind, {0, 0}, 1);
      delivered.push_back(Last());
    }
    // Handing the list over in one call makes its order the order of the payout queue.
    manager->Consume(delivered);
  }

  // Power-up data belongs to the power-up inventory; the payout only passes it on.
  int bombAsset = 0;
  const PowerUpData* bombPowerUp = reinterpret_cast<const PowerUpData*>(&bombAsset);
  Selector selector;
  const Gameplay::PickUpData* bomb = nullptr;
  const Gameplay::PickUpData* rock = nullptr;
  const Gameplay::PickUpData* unlisted = nullptr;
};

TEST_F(PickUpManagerTest, ABurstFansOutOverAHalfTurnFromARandomStart) {
  Engine::Random::Seed(7);
  const float start = Engine::Random::Gameplay().Range(0.0f, Pi);
  // Seeding again makes the manager draw the same start angle as the line above. This holds only
  // while that angle is the first number Spawn draws.
  Engine::Random::Seed(7);
  Spawn({4, -6}, 3);
  const auto& active = manager->ActivePickUps();
  ASSERT_EQ(active.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // For three pick-ups the step is 60 degrees, so they lie 60, 120 and 180 degrees past the
    // start, at a radius of 0.3.
    const float angle = start + (k + 1) * Pi / 3.0f;
    const glm::vec3 expected = glm::vec3(4, -6, 0) + 0.3f * glm::vec3(std::cos(angle), std::sin(angle), 0);
    EXPECT_NEAR(glm::distance(active[k].PickUp->GetTransform().Position(), expected), 0.0f, 1e-5f) << k;
    EXPECT_EQ(active[k].Data, ore);
  }
}

TEST_F(PickUpManagerTest, NoCountSpawnsNothing) {
  Spawn({0, 0}, 0);
  // A negative count is treated like zero.
  Spawn({0, 0}, -2);
  EXPECT_TRUE(manager->ActivePickUps().empty());
}

TEST_F(PickUpManagerTest, SpawnedPickUpsAreKickedOutwardsAndSpun) {
  config.pickUpSpawnImpulseForce = 2.0f;
  config.pickUpSpawnTorque = 0.5f;
  Spawn({0, 0}, 2);
  Frames(2);
  for (const auto& entry : manager->ActivePickUps()) {
    // The burst is centred on the origin, so a position is also the direction outwards.
    const glm::vec3 outward = entry.PickUp->GetTransform().Position();
    const glm::vec3 v = entry.PickUp->body->Velocity();
    EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(outward)), 0.99f);
    // An impulse of 2 gives a speed of 2 divided by the mass; the tolerance leaves room for what
    // two frames change.
    EXPECT_NEAR(glm::length(v), 2.0f / entry.PickUp->body->Mass(), 0.05f);
    EXPECT_GT(entry.PickUp->body->AngularVelocity().z, 0.0f);
  }
}

TEST_F(PickUpManagerTest, CurrencyPickUpsPayOneUnitEachAndOtherKindsNothing) {
  Deliver({ore, ore, ore, rock, unlisted});
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 3.0f);
  EXPECT_TRUE(selector.opened.empty());
  EXPECT_FALSE(manager->IsPayingOut());
  EXPECT_TRUE(manager->ActivePickUps().empty());
}

TEST_F(PickUpManagerTest, PowerUpsOpenTheSelectorOneAtATimeAndHoldBackLaterPayouts) {
  Deliver({bomb, bomb, ore});
  // The first power-up opens within Consume itself, with no frame run.
  ASSERT_EQ(selector.opened.size(), 1u);
  EXPECT_EQ(selector.opened[0], bombPowerUp);
  Frames(3);
  EXPECT_EQ(selector.opened.size(), 1u) << "waits while the selector is open";
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 0.0f);

  selector.open = false;
  // The queue is looked at again once per frame, so closing the selector takes effect here and the
  // second bomb opens it anew.
  Frames(1);
  EXPECT_EQ(selector.opened.size(), 2u);
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 0.0f);

  // A delivery while the payout waits joins the queue instead of starting a second payout.
  Deliver({ore});
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 0.0f);
  selector.open = false;
  Frames(1);
  // One unit from the first delivery and one from the second, both released when the selector
  // closes.
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 2.0f);
  EXPECT_EQ(selector.opened.size(), 2u);
  EXPECT_FALSE(manager->IsPayingOut());
}

TEST_F(PickUpManagerTest, WithoutASelectorPowerUpsAreSkippedWithAWarning) {
  manager->powerUpPayout = nullptr;
  Engine::LogCapture log;
  // The ore comes after the bomb to show that a skipped power-up does not block the queue.
  Deliver({bomb, ore});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "BombGem"));
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 1.0f);
}

TEST_F(PickUpManagerTest, UnknownPickUpsAndKindsAreNotFound) {
  Spawn({0, 0});
  PickUpController* pickUp = Last();
  EXPECT_EQ(&manager->GetData(*pickUp), ore);
  manager->Consume(std::vector<PickUpController*>{pickUp});
  EXPECT_THROW(manager->GetData(*pickUp), std::out_of_range);

  Engine::LogCapture log;
  // The first Consume already paid one unit; this one finds nothing in play, so it logs a warning
  // and pays nothing.
  manager->Consume(std::vector<PickUpController*>{pickUp});
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 1.0f) << "a pick-up out of play is not paid again";
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);

  EXPECT_THROW(pickUps.Get(*unlisted), std::out_of_range);
  EXPECT_EQ(pickUps.TryGet(*unlisted), nullptr);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(pickUps.Get(*rock)));
  EXPECT_EQ(pickUps.FindPickUpData("Rock"), rock);
  EXPECT_EQ(pickUps.FindPickUpData("Gold"), nullptr);
}

TEST_F(PickUpManagerTest, PooledPickUpsComeBackClean) {
  oreSpring = 10.0f;
  // Registered again so that the new spring value goes into the pick-ups made from here on.
  RegisterOreTemplate();
  config.autoGrabEnabled = true;
  Spawn({0, 0});
  PickUpController* pickUp = Last();
  Frames(2);
  ASSERT_TRUE(carry->IsPickedUp(pickUp));
  carry->AcquireAll();
  EXPECT_EQ(pickUp->Joint(), nullptr) << "taking it out of play releases the spring";

  // Otherwise the hero could grab the pick-up again, and a new joint would look like a leftover
  // one.
  config.autoGrabEnabled = false;
  Spawn({10, 10});
  EXPECT_EQ(Last(), pickUp) << "the pool hands the same object out again";
  Frames(2);
  EXPECT_EQ(pickUp->Joint(), nullptr) << "a respawned pick-up is not tied to the hero";
  // One pick-up spawns 0.3 from the centre. A spring left over from its earlier use would have
  // pulled it away.
  EXPECT_NEAR(glm::distance(pickUp->GetTransform().Position(), glm::vec3(10, 10, 0)), 0.3f, 0.01f);
}

} // namespace
