#include "content/templates/tiles/TileColliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "tests/gameplay/tiles/TileFixture.h"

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

// However a loose pick-up gets into rock that has no colliders, or out of the cave, it comes
// back to the open cell it last passed through, at rest; in open cells it moves freely.
TEST_F(PickUpContainmentTest, LoosePickUpsInHiddenRockArePutBackInTheOpen) {
  struct Case {
    const char* Where;
    glm::vec3 Position;
    bool PutBack;
  };
  const Case cases[] = {
      {"under the live floor", {0.0f, -3.2f, 0.0f}, true},
      {"beside the live ring", {-2.0f, -1.0f, 0.0f}, true},
      {"below the cave floor", {0.0f, -40.0f, 0.0f}, true},
      {"beyond the cave's side", {30.0f, -2.0f, 0.0f}, true},
      {"above ground outside the open cells", {3.0f, 5.0f, 0.0f}, true},
      {"in a pre-opened cell above ground", {-3.0f, 5.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Fill({-4, -6}, {4, 0});
    Deposit({0, -1}, 1);
    PreOpen({-3, 5});
    StartManager();
    Break({0, -1});
    Seconds(1.0f);
    PickUpController& pickUp = *pickUpManager->ActivePickUps().front().PickUp;
    pickUp.GetTransform().SetPosition(c.Position);
    pickUp.body->SetVelocity({0.0f, -20.0f, 0.0f});
    Frame();
    const glm::vec3 expected = c.PutBack ? glm::vec3(0, -1, 0) : c.Position + glm::vec3(0, -0.4f, 0);
    EXPECT_LT(glm::distance(pickUp.GetTransform().Position(), expected), 0.05f) << c.Where;
    EXPECT_EQ(glm::length(pickUp.body->Velocity()) < 0.5f, c.PutBack) << c.Where;
    TearDown();
  }
}

// A carried pick-up dragged into rock is the hero's to pull back; let go there, it is put
// back like any other, in the last open cell it was hauled through.
TEST_F(PickUpContainmentTest, CarriedPickUpsAreLeftToTheHeroUntilLetGo) {
  Fill({-4, -6}, {4, 0});
  Deposit({0, -1}, 1);
  StartManager();
  Break({0, -1});
  Seconds(0.5f);
  Engine::GameObject* heroObject = Engine::GameObject::Create("Hero");
  heroObject->GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
  heroObject->AddComponent<Engine::SphereCollider>();
  auto* hero = heroObject->AddComponent<Engine::Rigidbody>();
  hero->SetIsKinematic(true);
  PickUpController& pickUp = *pickUpManager->ActivePickUps().front().PickUp;
  pickUp.Grab(*hero);
  // Hauled up into the start cell, then dragged into the rock beside the ring.
  pickUp.GetTransform().SetPosition({0.0f, 0.1f, 0.0f});
  Frame();
  pickUp.GetTransform().SetPosition({-2.0f, -1.0f, 0.0f});
  Frame();
  EXPECT_LT(glm::distance(pickUp.GetTransform().Position(), glm::vec3(-2, -1, 0)), 0.5f) << "left where it was dragged";
  pickUp.Release();
  Frame();
  EXPECT_LT(glm::distance(pickUp.GetTransform().Position(), glm::vec3(0, 0, 0)), 0.05f)
      << "back in the last open cell it passed through";
}
