/*
 * Checks rays, overlaps, filters and bounds against a small scene whose expected results follow
 * from its positions and sizes. SetUp places a row of tiles with a sphere and a trigger above it,
 * on layers that the masks can tell apart. No test here runs a frame, so each query must see
 * objects that were created, moved or resized just before it.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <array>

using namespace Engine;
using PhysicsTests::PhysicsTest;

namespace {

class QueryTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Layers::SetName(8, "Tile");
    Layers::SetName(9, "PickUp");
    // A row of tiles at x = 2..5 and a pick-up sphere and a trigger above them.
    for (int x = 2; x <= 5; ++x) {
      // The index is x - 2, so tiles[1] is the tile at x = 3, right below the pick-up and the
      // trigger.
      tiles[x - 2] = StaticBox("tile" + std::to_string(x), {x, 0, 0});
      tiles[x - 2]->GetGameObject().SetLayer(8);
    }
    pickUp = Ball("pickup", {3, 2, 0}, 0.3f);
    pickUp->SetUseGravity(false);
    pickUp->GetGameObject().SetLayer(9);
    trigger = StaticBox("trigger", {3, 4, 0});
    trigger->SetIsTrigger(true);
  }

  std::array<BoxCollider*, 4> tiles{};
  Rigidbody* pickUp = nullptr;
  BoxCollider* trigger = nullptr;
};

TEST_F(QueryTest, RaycastReportsNearestHitWithPointNormalDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit)); // direction need not be unit
  EXPECT_EQ(hit.Collider, tiles[0]);
  // The near face of the first tile is at 2 - 0.5 = 1.5. The distance is in world units and is not
  // divided by the direction's length of 2.
  EXPECT_NEAR(hit.Distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.Point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(hit.Rigidbody(), nullptr);
  EXPECT_EQ(&hit.Transform(), &tiles[0]->GetTransform());

  // The limit of 1.4 ends just short of the face at 1.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f));
  // A ray starting inside a collider does not hit it.
  ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NE(hit.Collider, tiles[0]);
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 1, 0}, 0.4f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
  // A zero direction is a miss and not an error.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
}

// Going down at x = 3 the ray meets the trigger at y = 4, the pick-up at 2 and the tile at 0. Each
// filter takes away what is in front and uncovers the next one.
TEST_F(QueryTest, RaycastFiltersByLayerAndTriggers) {
  const glm::vec3 down(0, -1, 0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, down, hit));
  EXPECT_EQ(hit.Collider, trigger); // triggers count by default
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, down, hit, Physics::Infinity, AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.Rigidbody(), pickUp);
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, down, hit, Physics::Infinity, Layers::GetMask("Tile")));
  EXPECT_EQ(hit.Collider, tiles[1]);
  EXPECT_NEAR(hit.Point.y, 0.5f, 1e-3f);
  // A mask of zero lets no layer through.
  EXPECT_FALSE(Physics::Raycast({3, 10, 0}, down, 100.0f, 0u));
}

TEST_F(QueryTest, RaycastAllIsSortedAndKeepsTheNearestWhenFull) {
  std::array<RaycastHit, 8> hits;
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(hits[i].Collider, tiles[i]);
  std::array<RaycastHit, 2> two;
  // The return value is the number of hits stored, not the four that the ray crosses. The two kept
  // are those at 1.5 and 2.5.
  ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, two), 2);
  EXPECT_EQ(two[0].Collider, tiles[0]);
  EXPECT_EQ(two[1].Collider, tiles[1]);
  EXPECT_NEAR(two[1].Distance, 2.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapsCountCollidersOnceAndFilter) {
  std::array<Collider*, 16> found;
  // Touching the neighbours' faces exactly is not an overlap.
  EXPECT_EQ(Physics::OverlapBox({3, 0, 0}, {0.5f, 0.5f, 0.5f}, found), 1);
  EXPECT_EQ(found[0], tiles[1]);
  // x = 3.5 is the face shared by the tiles at 3 and 4, so the sphere reaches into both.
  EXPECT_EQ(Physics::OverlapSphere({3.5f, 0, 0}, 0.2f, found), 2);
  // The sphere is large enough to reach tiles and the trigger too; the mask leaves only the
  // pick-up.
  EXPECT_EQ(Physics::OverlapSphere({3, 2, 0}, 3.0f, found, Layers::GetMask("PickUp")), 1);
  EXPECT_EQ(found[0]->AttachedRigidbody(), pickUp);
  // From y = 3 the trigger's lower face is 0.5 away and the top of the pick-up 0.7, both within
  // 1.2. The tile's top is 2.5 away and stays out.
  EXPECT_EQ(Physics::OverlapSphere({3, 3, 0}, 1.2f, found), 2); // pick-up and trigger
  EXPECT_EQ(Physics::OverlapSphere({3, 3, 0}, 1.2f, found, AllLayers, QueryTriggerInteraction::Ignore), 1);
  EXPECT_EQ(Physics::OverlapCapsule({2, 0, 0}, {5, 0, 0}, 0.1f, found, Layers::GetMask("Tile")), 4);
  EXPECT_EQ(Physics::OverlapCapsule({3, 3, 0}, {3, 3, 0}, 1.2f, found), 2); // degenerate: a sphere
  // A negative radius finds nothing.
  EXPECT_EQ(Physics::OverlapSphere({3, 2, 0}, -1.0f, found), 0);
  std::array<Collider*, 2> small;
  EXPECT_EQ(Physics::OverlapCapsule({2, 0, 0}, {5, 0, 0}, 0.1f, small), 2); // cut to the buffer
}

// Turns away the colliders of one object, as a fight leaves out the attacker's own team.
struct NotOf final : IQueryFilter {
  const GameObject* Excluded = nullptr;
  int Asked = 0;
  bool Accepts(const Collider& c) override {
    ++Asked;
    // Compares objects and not colliders, so each collider on the excluded object is turned away.
    return &c.GetGameObject() != Excluded;
  }
};

TEST_F(QueryTest, AnOverlapFilterTurnsCollidersAway) {
  std::array<Collider*, 4> found;
  NotOf filter;
  filter.Excluded = &tiles[1]->GetGameObject();
  ASSERT_EQ(Physics::OverlapCapsule({2, 0, 0}, {5, 0, 0}, 0.1f, found, Layers::GetMask("Tile"),
                                    QueryTriggerInteraction::Collide, &filter),
            3);
  // Only the first three entries are searched, since the array starts out uninitialised and the
  // query reported three.
  EXPECT_EQ(std::count(found.begin(), found.begin() + 3, tiles[1]), 0);
  EXPECT_EQ(filter.Asked, 4) << "once per collider, however many contact points it has";

  // A body of two colliders: each part is asked about on its own.
  GameObject* rig = GameObject::Create("rig");
  rig->GetTransform().SetPosition({10, 0, 0});
  rig->AddComponent<Rigidbody>()->SetUseGravity(false);
  rig->AddComponent<SphereCollider>()->SetRadius(0.3f);
  GameObject* arm = GameObject::Create("arm", &rig->GetTransform());
  arm->GetTransform().SetLocalPosition({0.5f, 0, 0});
  arm->AddComponent<SphereCollider>()->SetRadius(0.3f);
  filter.Excluded = arm;
  // The centre lies midway between the spheres at x = 10 and 10.5, so the query reaches both and
  // the filter alone decides. The arm is turned away without taking the rest of its body with it.
  ASSERT_EQ(Physics::OverlapSphere({10.25f, 0, 0}, 0.5f, found, AllLayers, QueryTriggerInteraction::Collide, &filter),
            1);
  EXPECT_EQ(found[0], rig->GetComponent<SphereCollider>());
}

TEST_F(QueryTest, RotatedBoxOverlapAndBounds) {
  std::array<Collider*, 4> found;
  const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
  // A cube above tile 3 reaches down into it only when turned onto an edge.
  const LayerMask tile = Layers::GetMask("Tile");
  // Unturned, the cube's underside is at 1.15 - 0.5 = 0.65, above the tile's top at 0.5. Turned by
  // 45 degrees it reaches down by half its diagonal, 0.707, to about 0.44.
  EXPECT_EQ(Physics::OverlapBox({3, 1.15f, 0}, glm::vec3(0.5f), found, turn, tile), 1);
  EXPECT_EQ(found[0], tiles[1]);
  EXPECT_EQ(Physics::OverlapBox({3, 1.15f, 0}, glm::vec3(0.5f), found, glm::quat(1, 0, 0, 0), tile), 0);
  tiles[0]->GetTransform().SetRotation(turn);
  const Bounds b = tiles[0]->GetBounds();
  // Bounds stay aligned to the axes, so the turned unit box needs its diagonal as width while its
  // centre does not move.
  EXPECT_NEAR(b.Max.x - b.Min.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.Center().x, 2.0f, 1e-5f);
  EXPECT_NEAR(pickUp->GetGameObject().GetComponent<SphereCollider>()->GetBounds().Size().y, 0.6f, 1e-5f);
}

TEST_F(QueryTest, EqualBoxesShareOneShape) {
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_EQ(PhysicsWorld::Get().ShapeCount(), 2u); // the unit box (tiles, trigger) and the sphere
  tiles[0]->SetSize({2, 1, 1});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  // The resized tile needs a shape of its own, while the unit box is still in use by the other
  // tiles and the trigger.
  EXPECT_EQ(PhysicsWorld::Get().ShapeCount(), 3u);
}

TEST_F(QueryTest, CollidersEnabledThisFrameAreQueryableAtOnce) {
  BoxCollider* fresh = StaticBox("fresh", {-3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.Collider, fresh);
  // Deactivating works just as promptly: the next ray, with no frame in between, passes through
  // where the box was.
  fresh->GetGameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
}

} // namespace
