/*
 * Runs the render system without a window and checks that ordinary scene code still works while
 * nothing is drawn. The suite starts one 800x600 headless system and shuts it down at the end, so
 * a test that disturbs it has to start it again. Render phases are installed per test because
 * frames here run through FrameLoop.
 */
#include "RenderFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenBatch.h"

#include <SDL.h>

using namespace Engine;
using namespace RenderTests;

namespace {
class Headless : public SceneTest {
protected:
  static void SetUpTestSuite() {
    RenderSettings settings;
    settings.Headless = true;
    settings.Width = 800;
    settings.Height = 600;
    ASSERT_TRUE(RenderSystem::Initialize(settings));
  }
  static void TearDownTestSuite() { RenderSystem::Shutdown(); }
  void SetUp() override {
    SceneTest::SetUp();
    RenderSystem::InstallPhases();
  }
};
} // namespace

TEST_F(Headless, ReportsTheConfiguredSizeAndDrawsNothing) {
  EXPECT_TRUE(RenderSystem::IsHeadless());
  EXPECT_EQ(RenderSystem::ScreenSize(), glm::ivec2(800, 600));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  Camera* cam = MakeCamera();
  MakeRenderer(Meshes::Cube(), Material::Default());
  GameObject::Create("Sparks")->AddComponent<ParticleSystem>()->bursts.push_back({0.0f, 20});
  GameObject::Create("Rope")->AddComponent<LineRenderer>()->SetPositionCount(2);
  RenderSystem::Screen().DrawText(*Font::Regular(), "Hello", {10, 10}, 20, Colors::White);
  for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
  const RenderStats& stats = RenderSystem::Stats();
  EXPECT_EQ(stats.DrawCalls, 0);
  EXPECT_EQ(stats.Frame, 0u);
  EXPECT_EQ(RenderSystem::Screen().QuadCount(), 0u);
  // MakeCamera stands 5 units back from the origin, so the origin lands at the centre, 800/2 by
  // 600/2, with its distance 5 as z.
  EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), glm::vec3(400, 300, 5));
  LogCapture log;
  EXPECT_FALSE(RenderSystem::SaveScreenshot("unused.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "headless"));
}

TEST_F(Headless, RejectsANonPositiveSize) {
  LogCapture log;
  RenderSettings bad;
  bad.Headless = true;
  bad.Width = 0;
  EXPECT_FALSE(RenderSystem::Initialize(bad));
  // Height was left unset, so the message shows the default 720 beside the 0.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "0x720"));
  // Puts the 800x600 system back for later tests and for TearDownTestSuite, whatever the refused
  // call left behind.
  SetUpTestSuite();
}
