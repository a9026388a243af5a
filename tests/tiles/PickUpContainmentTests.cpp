#include "content/templates/tiles/TileColliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "tests/tiles/TileFixture.h"

#include <glm/gtc/constants.hpp>

using namespace Gameplay;
using TileTests::TileTest;

namespace {
// Ore built like the game's: a small, light sphere under gravity, kept in the z = 0 plane.
void BuildOre(Engine::GameObject& root) {
  root.AddComponent<Engine::SphereCollider>()->SetRadius(0.17f);
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetMass(0.3f);
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotationX |
                       Engine::RigidbodyConstraints::FreezeRotationY);
  root.AddComponent<PickUpController>()->body = body;
}
} // namespace

// Tiles and walls with colliders; everything not yet revealed has none, as in the game.
class PickUpContainmentTest : public TileTest {
protected:
  void SetUp() override {
    TileTest::SetUp();
    Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f}); // other suites switch it off
    Engine::Templates::Register("SolidTile", [](Engine::GameObject& root) {
      Content::AddTileCollider(root);
      root.AddComponent<TileController>();
    });
    Engine::Templates::Register("SolidWall", [](Engine::GameObject& root) { Content::AddTileCollider(root); });
    Engine::Templates::Register("OrePickUp", BuildOre);
    tileConfig.tiles = {"SolidTile"};
    tileConfig.unbreakableTile = "SolidWall";
  }

  // Fixed steps with the drill's pace of frames.
  static void Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) Frame();
  }

  // Every pick-up lies in a cell the hero has dug out.
  void ExpectAllInDugSpace() const {
    for (const auto& entry : pickUpManager->ActivePickUps()) {
      const glm::vec3 p = entry.PickUp->GetTransform().Position();
      EXPECT_TRUE(manager->IsRemoved(IntVec2::ToIntVec2(p)) && !manager->IsRevealed(IntVec2::ToIntVec2(p)))
          << "pick-up at (" << p.x << ", " << p.y << ")";
    }
  }
};

// The deposit sits at the edge of the generated chunks: the rock left of it was never written
// into the map. Its ore bursts sideways both ways, as hard as a strong spawn kick.
TEST_F(PickUpContainmentTest, OreBurstingSidewaysNextToUngeneratedRockStaysInTheDugSpace) {
  Fill({0, -6}, {3, 0}); // x < 0 lies outside every written chunk
  Deposit({0, -2}, 12);
  StartManager();
  Break({0, -1});
  Break({0, -2});
  const auto& active = pickUpManager->ActivePickUps();
  ASSERT_EQ(active.size(), 12u);
  for (size_t k = 0; k < active.size(); ++k) {
    const float angle = glm::pi<float>() * static_cast<float>(k) / 6.0f;
    active[k].PickUp->body->SetVelocity({8.0f * std::cos(angle), 8.0f * std::sin(angle), 0.0f});
  }
  Seconds(5.0f);
  ExpectAllInDugSpace();
  EXPECT_EQ(What({-1, -2}), "removed") << "rock beyond the map is a wall";
}
