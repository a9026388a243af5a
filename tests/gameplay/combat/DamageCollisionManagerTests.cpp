/*
 * Runs the damage manager frame by frame and counts hits on both sides: damage on the victim and
 * notifications on the attacker. Registered bodies look for overlaps, newest body first, and then
 * team, remaining health, contact history and the attacker's own state decide whether a hit lands.
 * Several tests change the scene from inside a damage callback, because bodies can die or leave
 * while the manager is still working through its list. The last part drives registration through
 * the injected component instead of calling the manager directly.
 */
#include "engine/physics/CapsuleCollider.h"
#include "frame/InjectionContainer.h"
#include "gameplay/combat/CollisionRegister.h"
#include "tests/gameplay/combat/CombatFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace {

using CombatTests::CombatTest;
using CombatTests::TestUnit;
using Gameplay::CollisionMode;
using Gameplay::TeamData;

// Out of reach of the small bodies placed around the origin.
constexpr glm::vec3 Far{50.0f, 0.0f, 0.0f};

// Two radii of 0.5 reach 1.0, so bodies 0.6 apart overlap. Ten frames of unbroken contact give a
// single hit.
TEST_F(CombatTest, EnterModeHitsOncePerContactAndAgainAfterTheOverlapBreaks) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  Frames(10);
  ASSERT_EQ(victim.damage.size(), 1u);
  EXPECT_EQ(victim.damage[0].Origin, &attacker.GetTransform());
  EXPECT_EQ(victim.damage[0].DamagePoints, 1.0f);
  ASSERT_EQ(attacker.notified.size(), 1u);
  EXPECT_EQ(attacker.notified[0], &victim.GetTransform());

  victim.GetTransform().SetPosition(Far);
  // The manager has to see one frame without overlap; moving the victim away and back between two
  // frames would leave the old contact in place.
  Frames(1);
  victim.GetTransform().SetPosition({0.6f, 0, 0});
  Frames(3);
  EXPECT_EQ(victim.damage.size(), 2u);
}

// Seven frames at 0.5 damage each take 3.5 from the health of 10.
TEST_F(CombatTest, MoveModeHitsOnEveryFrameOfOverlap) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  attacker.mode = CollisionMode::Move;
  attacker.attackPower = 0.5f;
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  Frames(7);
  EXPECT_EQ(victim.damage.size(), 7u);
  EXPECT_FLOAT_EQ(victim.hp, 10.0f - 3.5f);
}

TEST_F(CombatTest, AnAttackerThatPausesForgetsItsContacts) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  Frames(2);
  // A whole frame passes while the attacker cannot attack, and that clears its contacts. The
  // overlap never breaks, yet the victim is hit a second time.
  attacker.canAttack = false;
  Frames(1);
  attacker.canAttack = true;
  Frames(2);
  EXPECT_EQ(victim.damage.size(), 2u);
}

TEST_F(CombatTest, UnitsOfOneTeamNeverHitEachOther) {
  struct Case {
    TeamData attacker, victim;
    size_t hits;
  };
  for (const Case& c : {Case{TeamData::Player, TeamData::Player, 0}, Case{TeamData::Enemy, TeamData::Enemy, 0},
                        Case{TeamData::Player, TeamData::Enemy, 1}, Case{TeamData::Enemy, TeamData::Player, 1}}) {
    TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
    attacker.team = c.attacker;
    TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
    victim.team = c.victim;
    Frames(2);
    EXPECT_EQ(victim.damage.size(), c.hits) << int(c.attacker) << " on " << int(c.victim);
    EXPECT_EQ(attacker.notified.size(), c.hits);
    manager->Unregister(BodyOf(attacker));
    Engine::GameObject::Destroy(&attacker.GetGameObject());
    Engine::GameObject::Destroy(&victim.GetGameObject());
    // Lets a frame pass after the destruction, before the next pair is placed at the same
    // positions.
    Frames(1);
  }
}

TEST_F(CombatTest, ACrowdOfItsOwnTeamLeavesTheVictimAPlaceInTheQuery) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  // There are more friends than one query can return, and the victim is created after all of them.
  // It is still found, so team mates must not use up the result places.
  for (size_t i = 0; i < Gameplay::DamageCollisionManager::MaxResults + 8; ++i)
    Unit("Friend", {0.001f * float(i), 0.3f, 0}, 0.2f).team = TeamData::Player;
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  Frames(1);
  EXPECT_EQ(victim.damage.size(), 1u);
  EXPECT_EQ(attacker.notified.size(), 1u);
}

TEST_F(CombatTest, OneStoppingProjectileDamagesEveryUnitItOverlapsInThatFrame) {
  TestUnit& projectile = Attacker("Projectile", {0, 0, 0}, 1.0f);
  // The attack flag drops at the first notification, but the overlaps of that frame are still
  // worked through, so all three units are hit. The flag is raised again before the next frame, so
  // the contacts survive, unlike after a full frame of pause.
  projectile.stopsOnHit = true;
  TestUnit& a = Unit("A", {0.8f, 0, 0});
  TestUnit& b = Unit("B", {-0.8f, 0, 0});
  TestUnit& c = Unit("C", {0, 0.8f, 0});
  Frames(1);
  EXPECT_FALSE(projectile.canAttack);
  EXPECT_EQ(projectile.notified.size(), 3u);
  Engine::GameObject::Destroy(&c.GetGameObject());
  projectile.canAttack = true; // even attacking again, the two left are old contacts
  Frames(1);
  for (TestUnit* unit : {&a, &b}) EXPECT_EQ(unit->damage.size(), 1u) << unit->GetGameObject().Name();
}

TEST_F(CombatTest, AVictimKilledByAnEarlierHitOfTheFrameTakesNoMore) {
  TestUnit& older = Attacker("Older", {-0.6f, 0, 0});
  TestUnit& newer = Attacker("Newer", {0.6f, 0, 0});
  // Equals the victim's full health, so the first hit brings it to 0 and the older attacker finds
  // a dead victim. That attacker is not notified either.
  newer.attackPower = 10.0f;
  TestUnit& victim = Unit("Victim", {0, 0, 0}, 0.3f);
  Frames(1);
  // The newest body is asked first, so its hit lands first.
  ASSERT_EQ(victim.damage.size(), 1u);
  EXPECT_EQ(victim.damage[0].Origin, &newer.GetTransform());
  EXPECT_EQ(newer.notified.size(), 1u);
  EXPECT_TRUE(older.notified.empty());
}

TEST_F(CombatTest, DeadVictimsAreIgnored) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  // Move mode would hit on every frame, so three empty frames show that the victim is skipped each
  // time and not just on first contact.
  attacker.mode = CollisionMode::Move;
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  victim.hp = 0.0f;
  Frames(3);
  EXPECT_TRUE(victim.damage.empty());
  EXPECT_TRUE(attacker.notified.empty());
}

TEST_F(CombatTest, AVictimWithoutHealthStillCountsAsAHit) {
  TestUnit& attacker = Attacker("Attacker", {0, 0, 0});
  // The scenery belongs to the player team, so the attacker has to change sides to be its
  // opponent.
  attacker.team = TeamData::Enemy;
  Engine::GameObject* scenery = Engine::GameObject::Create("Scenery");
  scenery->GetTransform().SetPosition({0.6f, 0, 0});
  scenery->AddComponent<Engine::SphereCollider>();
  scenery->AddComponent<CombatTests::TeamOnly>();
  // This object has neither team nor health and still counts as a hit, which makes two
  // notifications in total.
  Engine::GameObject* loose = Engine::GameObject::Create("Loose");
  loose->GetTransform().SetPosition({-0.6f, 0, 0});
  loose->AddComponent<Engine::SphereCollider>();
  Frames(1);
  EXPECT_EQ(attacker.notified.size(), 2u);
}

TEST_F(CombatTest, AnAttackerTakenOutByAnEarlierHitOfTheFrameDealsNoDamage) {
  TestUnit& older = Attacker("Older", {-0.6f, 0, 0});
  TestUnit& newer = Attacker("Newer", {0.6f, 0, 0});
  TestUnit& victim = Unit("Victim", {0, 0, 0}, 0.3f);
  // As a pool takes back a unit that died of the hit.
  victim.onDamaged = [&] { older.GetGameObject().SetActive(false); };
  Frames(1);
  EXPECT_EQ(victim.damage.size(), 1u);
  EXPECT_EQ(newer.notified.size(), 1u);
  EXPECT_TRUE(older.notified.empty());
}

// The newer body strikes first, and its hit destroys the older attacker while the manager is still
// in its frame. The manager must drop the dead entry by itself and go on serving the other one,
// which lands a hit in each of the three frames.
TEST_F(CombatTest, AnAttackerDestroyedWithoutUnregisteringIsDropped) {
  TestUnit& doomed = Attacker("Doomed", {-0.6f, 0, 0});
  doomed.mode = CollisionMode::Move;
  TestUnit& kept = Attacker("Kept", {0.6f, 0, 0});
  kept.mode = CollisionMode::Move;
  TestUnit& victim = Unit("Victim", {0, 0, 0}, 0.3f);
  // The callback runs again on later hits, when the attacker is already gone; the handle then
  // tests false and prevents a second destroy.
  victim.onDamaged = [&, life = Engine::Handle<TestUnit>(&doomed)] {
    if (life) Engine::GameObject::Destroy(&life->GetGameObject());
  };
  Frames(3);
  EXPECT_EQ(manager->BodyCount(), 1u);
  EXPECT_EQ(kept.notified.size(), 3u);
}

TEST_F(CombatTest, ABodyWithoutATeamIsAConfigurationError) {
  Engine::GameObject* go = Engine::GameObject::Create("Teamless");
  auto* body = go->AddComponent<Engine::SphereCollider>();
  // Registration accepts the body without complaint, and the error comes up in the next frame.
  // That is why this call stands outside the try block.
  manager->Register(*body);
  try {
    Frames(1);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "a unit needs to be part of a team");
  }
}

TEST_F(CombatTest, ACapsuleOnItsSideStillQueriesUpright) {
  Engine::GameObject* go = Engine::GameObject::Create("Capsule");
  // A quarter turn about z lays the capsule along x, where it would reach the unit at 1.8 but not
  // the one above.
  go->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
  capsule->SetHeight(4.0f);
  capsule->SetRadius(0.3f);
  TestUnit& attacker = *go->AddComponent<TestUnit>();
  attacker.team = TeamData::Player;
  manager->Register(*capsule);
  // The lower edge of this unit is at 2.2 - 0.1 = 2.1, beyond half the height of 4, so the query
  // has to extend past that half to find it.
  TestUnit& above = Unit("Above", {0, 2.2f, 0}, 0.1f);
  TestUnit& beside = Unit("Beside", {1.8f, 0, 0}, 0.1f);
  Frames(1);
  EXPECT_EQ(above.damage.size(), 1u);
  EXPECT_TRUE(beside.damage.empty());
}

TEST_F(CombatTest, UnregisteringSkipsTheBodyAtOnceAndTwiceChangesNothing) {
  TestUnit& first = Attacker("First", {0, 0, 0});
  // Attacker() has already registered this body, so it now has two entries. The two calls to
  // Unregister before the frame take away just one: the body is skipped for that frame, one entry
  // remains, and it hits in the next frame.
  manager->Register(BodyOf(first));
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  victim.onDamaged = [&] { manager->Unregister(BodyOf(first)); };
  manager->Unregister(BodyOf(first));
  manager->Unregister(BodyOf(first));
  Frames(1);
  EXPECT_TRUE(victim.damage.empty());
  EXPECT_EQ(manager->BodyCount(), 1u);
  victim.onDamaged = nullptr;
  Frames(1);
  EXPECT_EQ(victim.damage.size(), 1u);
}

class CollisionRegisterTest : public CombatTest {
protected:
  Gameplay::CollisionRegister& RegisterOf(TestUnit& unit) {
    // The object is switched off while the component is added, so that body is set before the
    // component becomes active.
    unit.GetGameObject().SetActive(false);
    auto* reg = unit.GetGameObject().AddComponent<Gameplay::CollisionRegister>();
    reg->body = &BodyOf(unit);
    unit.GetGameObject().SetActive(true);
    return *reg;
  }
  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }
};

TEST_F(CollisionRegisterTest, WaitsForItsManagerAndRegistersOnceAcrossAQuickReEnable) {
  // Uses Unit and not Attacker, which would register the body directly. The unit therefore stays
  // in the enemy team, and the victim has to be a player.
  TestUnit& attacker = Unit("Attacker", {0, 0, 0});
  attacker.mode = CollisionMode::Move;
  Gameplay::CollisionRegister& reg = RegisterOf(attacker);
  Injector().Inject(&reg);
  TestUnit& victim = Unit("Victim", {0.6f, 0, 0});
  victim.team = TeamData::Player;
  Frames(2);
  EXPECT_EQ(manager->BodyCount(), 0u);
  Injector().Bind(manager);
  // Move mode hits on every frame once the body is registered, so a single hit in two frames means
  // that the first one passed before the body took part.
  Frames(2);
  EXPECT_EQ(manager->BodyCount(), 1u);
  EXPECT_EQ(victim.damage.size(), 1u);

  // Switching off and on between two frames costs one frame without a hit, then the next three
  // bring the total from 1 to 4. The body count of 1 shows that the old entry was removed and not
  // doubled.
  reg.SetEnabled(false);
  reg.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(victim.damage.size(), 1u);
  Frames(3);
  EXPECT_EQ(manager->BodyCount(), 1u);
  EXPECT_EQ(victim.damage.size(), 4u);

  attacker.GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(manager->BodyCount(), 0u);
}

} // namespace
