/*
 * Covers what the hero does with ore: targeting, grabbing, limits, dropping, distance rules, ropes
 * and payment. Tests place ore around the hero, run frames so the carry controller can find a
 * target, then act through Grab, DropLastGrabbed or AcquireAll and inspect the result. The tuning
 * in config is changed between frames and takes effect on the frames that follow. A second fixture
 * adds a drop area with a sound and an effect, where delivery is started by flying in instead of
 * by a direct call.
 */
#include "engine/audio/AudioClip.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/hero/DropAreaController.h"
#include "gameplay/hero/PickUpRopeController.h"
#include "lib/audio/AudioData.h"
#include "tests/gameplay/hero/HeroFixture.h"

#include <array>
#include <vector>

using Gameplay::PickUpController;
using HeroTests::HeroTest;

namespace {

class CarryTest : public HeroTest {
protected:
  // The handler shares ownership of the number, so the subscription stays valid even after the
  // test's own pointer has gone out of scope.
  std::shared_ptr<int> Counter(Engine::Event<>& e) {
    auto counter = std::make_shared<int>(0);
    e.Subscribe([counter] { ++*counter; });
    return counter;
  }
};

TEST_F(CarryTest, TheCarryLimitStopsAutomaticGrabsUntilDelivery) {
  config.carrySizeEnabled = true;
  Spawn({0, 0}, 4);
  // Six frames are more than four ore need at one grab per frame, so the count of three comes from
  // the limit and not from lack of time.
  Frames(6);
  EXPECT_EQ(carry->GrabbedCount(), 3);
  ASSERT_NE(carry->ClosestTarget(), nullptr) << "the fourth is targeted";
  EXPECT_FALSE(carry->IsPickedUp(carry->ClosestTarget()));

  carry->AcquireAll();
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 3.0f);
  // Delivery empties the load, which makes room for the ore that was left as the target.
  Frames(2);
  EXPECT_EQ(carry->GrabbedCount(), 1) << "after delivery the hero grabs again";
}

TEST_F(CarryTest, WithoutAutoGrabOnlyGrabGrabsAndItIgnoresTheLimit) {
  config.autoGrabEnabled = false;
  config.carrySizeEnabled = true;
  // The limit of one applies to automatic grabs, so the three manual grabs below must still
  // succeed.
  stats.ICarrySizeStatOwner::SetValue(1);
  auto grabs = Counter(carry->OnGrab);
  Spawn({0, 0}, 3);
  Frames(3);
  EXPECT_EQ(carry->GrabbedCount(), 0);
  for (int i = 0; i < 3; ++i) {
    // A frame has to pass before each Grab, because the target is chosen during the frame and Grab
    // takes the one chosen.
    Frames(1);
    carry->Grab();
  }
  EXPECT_EQ(carry->GrabbedCount(), 3);
  EXPECT_EQ(*grabs, 3);
  // No frame runs after the third Grab, so the grab itself must leave no target behind instead of
  // still pointing at the ore just taken.
  EXPECT_EQ(carry->ClosestTarget(), nullptr);
  carry->Grab();
  EXPECT_EQ(carry->GrabbedCount(), 3) << "no target, no grab";
}

TEST_F(CarryTest, TheNearestFreePickUpIsTargetedAndOfEqualsTheFirstListed) {
  config.autoGrabEnabled = false;
  // The detection radius is 1.5, so ore at distances 1.2 and 0.8 are candidates and the one at 3
  // is not. The farther one is listed first to show that distance decides, not order of creation.
  PickUpController* far = PlaceOre({1.2f, 0, 0});
  PickUpController* near = PlaceOre({0, 0.8f, 0});
  PlaceOre({-3, 0, 0}); // out of reach
  Frames(1);
  EXPECT_EQ(carry->ClosestTarget(), near);
  carry->Grab();
  Frames(1);
  EXPECT_EQ(carry->ClosestTarget(), far) << "a carried pick-up is never the target";
  carry->Grab();
  // Delivering the first two clears the area, so the overlap query below finds exactly the next
  // pair.
  carry->AcquireAll();
  PickUpController* left = PlaceOre({-1, 0, 0});
  PickUpController* right = PlaceOre({1, 0, 0});
  Frames(1);
  std::array<Engine::Collider*, 8> found{};
  // Both ore are at distance 1, so the tie goes to whichever the physics query lists first. That
  // order is not fixed by creation, so the test repeats the query and compares with its first hit.
  const int n = Engine::Physics::OverlapSphere(glm::vec3(0.0f), config.pickUpDetectionRadius, found,
                                               Engine::Layers::Bit(HeroTests::PickUpLayer));
  ASSERT_EQ(n, 2);
  PickUpController* first = found[0]->GetGameObject().GetComponent<PickUpController>();
  EXPECT_TRUE(first == left || first == right);
  EXPECT_EQ(carry->ClosestTarget(), first);
}

TEST_F(CarryTest, BreakDropsAPickUpAtOrBeyondTheThresholdInThePlane) {
  config.pickUpThresholdType = Gameplay::PickUpThresholdType::Break;
  config.pickUpDistanceThreshold = 2.0f;
  // The wider detection radius keeps the dropped ore at distance 2 within reach. With automatic
  // grabbing left on, the hero could take it straight back and hide the drop.
  config.pickUpDetectionRadius = 3.0f;
  config.autoGrabEnabled = false;
  PickUpController* inside = PlaceOre({0, 1, 0});
  Frames(1);
  carry->Grab();
  PickUpController* at = PlaceOre({0, -1, 0});
  Frames(1);
  carry->Grab();
  ASSERT_EQ(carry->GrabbedCount(), 2);
  auto drops = Counter(carry->OnDrop);

  // The threshold is 2 and the limit itself counts as too far: 1.999 is kept, exactly 2 is
  // dropped. The ore has no spring pull, so both stay where they are put.
  inside->GetTransform().SetPosition({0, 1.999f, 0});
  at->GetTransform().SetPosition({0, -2, 0});
  Frames(1);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  EXPECT_TRUE(carry->IsPickedUp(inside));
  EXPECT_FALSE(carry->IsPickedUp(at));
  EXPECT_EQ(*drops, 1);
  EXPECT_EQ(at->Joint(), nullptr) << "the spring lets go";
  EXPECT_EQ(manager->ActivePickUps().size(), 2u) << "a dropped pick-up stays in play";
}

TEST_F(CarryTest, PassThroughPullsAPickUpOntoTheNearFaceOfTheWallBetween) {
  config.pickUpThresholdType = Gameplay::PickUpThresholdType::PassThrough;
  config.pickUpDistanceThreshold = 2.0f;
  config.autoGrabEnabled = false;
  // The tile is centred at x = 3 and its near face is at 2.5, between the hero at 0 and the ore
  // that is later moved to 4.
  Tile({3, 0, 0});
  Tile({0, 6, 0}); // a wall far behind the pick-up in open space
  PickUpController* walled = PlaceOre({1, 0, 0});
  PickUpController* open = PlaceOre({0, 1, 0});
  Frames(1);
  carry->Grab();
  Frames(1);
  carry->Grab();
  ASSERT_EQ(carry->GrabbedCount(), 2);

  walled->GetTransform().SetPosition({4, 0, 0});
  // This ore is also beyond the threshold of 2, but the wall at y = 6 lies behind it. A search
  // that did not stop at the ore would wrongly pull it to that wall.
  open->GetTransform().SetPosition({0, 3, 0});
  Frames(2);
  EXPECT_NEAR(walled->body->Position().x, 2.5f, 0.05f) << "onto the tile's face on the hero's side";
  EXPECT_NEAR(open->body->Position().y, 3.0f, 1e-4f) << "left to the spring";
  EXPECT_EQ(carry->GrabbedCount(), 2);
}

TEST_F(CarryTest, DropLastGrabbedDropsTheNewestAndNothingWhenEmpty) {
  config.autoGrabEnabled = false;
  auto drops = Counter(carry->OnDrop);
  // With nothing carried the call must change nothing and raise no OnDrop.
  carry->DropLastGrabbed();
  EXPECT_EQ(*drops, 0);
  PickUpController* first = PlaceOre({0.5f, 0, 0});
  Frames(1);
  carry->Grab();
  // The second ore takes the same spot as the first, so only the order of grabbing can tell which
  // one is dropped.
  PlaceOre({0.5f, 0, 0});
  Frames(1);
  carry->Grab();
  carry->DropLastGrabbed();
  EXPECT_EQ(*drops, 1);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  EXPECT_TRUE(carry->IsPickedUp(first));
}

TEST_F(CarryTest, ADroppedPickUpCanBeGrabbedAgainAndIsPaidOnce) {
  // The spring strength is copied into the pick-up when the template builder runs, so the template
  // is registered again after the change and before any ore is placed.
  oreSpring = 30.0f;
  RegisterOreTemplate();
  PickUpController* pickUp = PlaceOre({0.5f, 0, 0});
  Frames(2);
  ASSERT_TRUE(carry->IsPickedUp(pickUp));
  // Automatic grabbing is off across the drop. Otherwise the hero could pick the ore up again
  // before the test has seen a frame without it.
  config.autoGrabEnabled = false;
  carry->DropLastGrabbed();
  Frames(1);
  config.autoGrabEnabled = true;
  Frames(2);
  ASSERT_TRUE(carry->IsPickedUp(pickUp));
  // Dropping removed the joint, so the second grab must build a complete new one: tied to the
  // hero's body, with the ore's own spring of 30.
  ASSERT_NE(pickUp->Joint(), nullptr);
  EXPECT_EQ(pickUp->Joint()->ConnectedBody(), body);
  EXPECT_FLOAT_EQ(pickUp->Joint()->Spring(), 30.0f);
  EXPECT_FLOAT_EQ(pickUp->Joint()->ConnectedMassScale(), 0.0f);

  carry->AcquireAll();
  // The second call finds an empty load, so the total must stay at 1 and the pick-up must not be
  // returned twice.
  carry->AcquireAll();
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 1.0f);
  EXPECT_TRUE(manager->ActivePickUps().empty());
  EXPECT_FALSE(pickUp->GetGameObject().ActiveSelf());
}

TEST_F(CarryTest, RopesComeFromThePoolAndJoinTheHeroToItsPickUp) {
  Engine::Templates::Register("TestRope", [](Engine::GameObject& root) {
    auto* rope = root.AddComponent<Gameplay::PickUpRopeController>();
    rope->lineRenderer = root.AddComponent<Engine::LineRenderer>();
  });
  carry->ropeTemplate = Engine::Templates::Find("TestRope");
  PickUpController* pickUp = PlaceOre({0.5f, 0.5f, 0});
  Frames(2);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  Gameplay::PickUpRopeController* rope = carry->GrabbedInfos()[0].PickUpRopeController;
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->GetTransform().Parent(), &heroObject->GetTransform());
  // Moving the hero after the grab shows that the line's ends are refreshed each frame: point 0 at
  // the rope, which is a child of the hero, and point 1 at the ore.
  body->GetTransform().SetPosition({1, 2, 0});
  Frames(1);
  EXPECT_EQ(rope->lineRenderer->GetPosition(0), rope->GetTransform().Position());
  EXPECT_EQ(rope->lineRenderer->GetPosition(1), pickUp->GetTransform().Position());

  carry->AcquireAll();
  EXPECT_FALSE(rope->GetGameObject().ActiveSelf());
  EXPECT_EQ(rope->Target(), nullptr);
  // The hero is now at (1, 2), so this ore is 0.5 away and is grabbed, which asks the pool for a
  // rope again.
  PlaceOre({1.5f, 2, 0});
  Frames(2);
  EXPECT_EQ(carry->GrabbedInfos()[0].PickUpRopeController, rope) << "the pooled rope is reused";
}

// A sound that counts how often it was played.
struct CountingSound : Kiv::Audio::AudioData {
  CountingSound() : AudioData("Counting") {
    // 441 samples at 44100 per second give a valid clip of 10 milliseconds of silence.
    const std::array<float, 441> samples{};
    SetClips({Engine::AudioClip::FromSamples("blip", samples, 44100)});
  }
  int plays = 0;
  void OnPlay() override { ++plays; }
};

// Counts how often the delivery effect was restarted.
struct EnableCounter : Engine::Component {
  int enables = 0;
  // Switching the effect's object off and on again calls this, so one restart adds one.
  void OnEnable() override { ++enables; }
};

class DropAreaTest : public CarryTest {
protected:
  void SetUp() override {
    CarryTest::SetUp();
    auto* area = Engine::GameObject::Create("DropArea");
    area->GetTransform().SetPosition({5, 0, 0});
    area->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    drop = area->AddComponent<Gameplay::DropAreaController>();
    auto* fx = Engine::GameObject::Create("CollectFx");
    fxCounter = fx->AddComponent<EnableCounter>();
    drop->collectFX = fx;
    Injector().Inject(drop);
    // The controller keeps only a pointer. The sound is a fixture member, so it is still there
    // when TearDown resets the runtime.
    carry->acquireAllSfx = &sound;
  }
  void FlyIn() {
    body->GetTransform().SetPosition({5, 0, 0});
    // The overlap with the trigger is noticed while a frame runs, so moving the body alone
    // delivers nothing.
    Frames(1);
  }
  Gameplay::DropAreaController* drop = nullptr;
  EnableCounter* fxCounter = nullptr;
  CountingSound sound;
};

TEST_F(DropAreaTest, EnteringWithNothingCarriedDeliversNothingQuietly) {
  auto delivered = Counter(carry->OnAcquireAll);
  // The component may already have been enabled during set-up, so the test compares against this
  // starting value, not zero.
  const int enablesBefore = fxCounter->enables;
  FlyIn();
  // OnAcquireAll is raised even for an empty load, so listeners can't take it as proof that
  // something was paid. Only the sound and the effect depend on a load.
  EXPECT_EQ(*delivered, 1);
  EXPECT_EQ(fxCounter->enables, enablesBefore);
  EXPECT_EQ(sound.plays, 0);
}

TEST_F(DropAreaTest, EnteringWithALoadPaysItWithSoundAndEffect) {
  Spawn({0, 0}, 2);
  Frames(3);
  ASSERT_EQ(carry->GrabbedCount(), 2);
  auto delivered = Counter(carry->OnAcquireAll);
  const int enablesBefore = fxCounter->enables;
  FlyIn();
  EXPECT_EQ(*delivered, 1);
  EXPECT_EQ(carry->GrabbedCount(), 0);
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 2.0f);
  EXPECT_EQ(fxCounter->enables, enablesBefore + 1);
  EXPECT_EQ(sound.plays, 1);
}

} // namespace
