/*
 * Checks how a tile's view turns tile state into material values: crack strength driven by hit
 * points, a random look for each clone, and a view that has no block to draw. The fixture resets
 * the runtime, loads an empty scene and registers the tile templates; a test then clones a
 * template and reads the values back from the view's own material. Damage goes in through the
 * TileController on the same object, and a frame has to run first so that the view is listening.
 */
#include "content/templates/tiles/BlockShader.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/tiles/TileController.h"
#include "gameplay/tiles/TileViewController.h"

#include <gtest/gtest.h>

using namespace Gameplay;

namespace {

class TileViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("View", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("View");
    Content::RegisterTileTemplates();
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static TileViewController& CloneTile(const char* name = "SandstoneTile") {
    return *Engine::Templates::Get(name).Clone()->GetComponent<TileViewController>();
  }
  // The fallback of -1 matches no expected crack value, so a property that was never written can't
  // pass for the clean value 0.
  static float Cracks(const TileViewController& view) {
    return view.BlockMaterial()->GetFloat(TileViewController::CracksIntensity, -1.0f);
  }
};

TEST_F(TileViewTest, CracksGrowAsHpFallsAndClearOnBreak) {
  TileViewController& view = CloneTile();
  auto& tile = *view.GetGameObject().GetComponent<TileController>();
  tile.Initialize(10.0f);
  Engine::FrameLoop::RunFrame(0.02f); // the view subscribes when it starts
  EXPECT_FLOAT_EQ(Cracks(view), 0.0f);
  struct Step {
    float Damage;
    float Cracks;
  };
  // 1 - (Hp - 1) / MaxHp: a little after the first hit, 1 at Hp 1, beyond 1 below it.
  for (const Step& step : {Step{1.0f, 0.2f}, Step{4.0f, 0.6f}, Step{4.0f, 1.0f}, Step{0.5f, 1.05f}}) {
    // Damage adds up over the steps, so their order matters: Hp runs 9, 5, 1, 0.5. The second step
    // gives 1 - (5 - 1) / 10 = 0.6, the last 1 - (0.5 - 1) / 10 = 1.05.
    tile.ApplyDamage(step.Damage);
    EXPECT_NEAR(Cracks(view), step.Cracks, 1e-5f) << "Hp " << tile.Hp();
  }
  tile.ApplyDamage(0.5f);
  EXPECT_FLOAT_EQ(Cracks(view), 0.0f) << "a broken tile goes back to its pool clean";
}

TEST_F(TileViewTest, EachTileDrawsItsOwnLookInTheSharedBatch) {
  // Even passes clone clay and odd ones basalt, ten of each, so the range checks cover twenty
  // random draws and not one lucky value.
  for (int i = 0; i < 20; ++i) {
    TileViewController& view = CloneTile(i % 2 ? "BasaltTile" : "ClayTile");
    const Engine::Material* material = view.BlockMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, Content::BlockMaterial().get()) << "the renderer's own instance";
    EXPECT_EQ(material->BatchKey(), Content::BlockMaterial()->BatchKey()) << "instanced values keep the batch";
    const glm::vec4 offset = material->GetVector(TileViewController::RandomOffset);
    EXPECT_TRUE(offset.x >= -1 && offset.x <= 1 && offset.y >= -1 && offset.y <= 1 && offset.z == 0 && offset.w == 0);
    const float scale = material->GetFloat(TileViewController::ScaleVariation);
    EXPECT_TRUE(scale >= 0.85f && scale <= 1.15f) << scale;
    const float depth = view.visualRoot->LocalPosition().z;
    EXPECT_TRUE(depth >= -0.5f && depth <= 0.075f) << depth;
    EXPECT_EQ(view.visualRoot->LocalPosition().x, 0.0f);
  }
}

TEST_F(TileViewTest, AViewWithoutABlockDrawsNothingOfItsOwn) {
  Engine::Templates::Register("Bare", [](Engine::GameObject& root) {
    root.AddComponent<TileController>();
    root.AddComponent<TileViewController>();
  });
  auto* view = Engine::Templates::Get("Bare").Clone()->GetComponent<TileViewController>();
  Engine::FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(view->BlockMaterial(), nullptr);
  // The hit arrives with no material to write cracks to. Nothing is expected after it: the test
  // passes when the call simply returns.
  view->GetGameObject().GetComponent<TileController>()->ApplyDamage(1.0f);
}

} // namespace
