/*
 * Brings a mixed scene to a steady state and then requires twenty more frames without a single
 * heap allocation. A thousand meshes, a looping particle system, a line, a trail and screen
 * drawing share the frame, and the step function moves and redraws things so that each frame has
 * real work to do.
 */
#include "RenderFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/AllocationCounter.h"

using namespace Engine;
using namespace RenderTests;

namespace {
class Allocation : public GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    // With the phases installed, RunFrame really renders; otherwise the count would say nothing
    // about drawing.
    RenderSystem::InstallPhases();
  }
};
} // namespace

TEST_F(Allocation, SteadyFramesAllocateNothing) {
  MakeCamera(40.0f);
  auto material = Material::Create(Shader::Lit());
  for (int i = 0; i < 1000; ++i) {
    // A grid of 40 by 25 blocks: i = 999 gives x = 39 - 20 = 19 and y = 24 - 12 = 12.
    MeshRenderer* r = MakeRenderer(Meshes::BevelledBlock(), material, {float(i % 40) - 20, float(i / 40) - 12, 0});
    r->Properties().SetColor("_Color", {0.5f, 0.4f, 0.3f, 1});
    if (i % 100 == 0) r->Properties().SetFloat("_Glow", 0.0f); // a uniform override: a batch of its own
  }
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->looping = true;
  sparks->rateOverTime = 200;
  auto* rope = GameObject::Create("Rope")->AddComponent<LineRenderer>();
  rope->SetPositionCount(2);
  auto* shot = GameObject::Create("Shot")->AddComponent<TrailRenderer>();
  Font& font = *Font::Regular();
  int frame = 0;
  auto step = [&] {
    ++frame;
    shot->GetTransform().SetPosition({std::sin(float(frame) * 0.1f) * 5, 0, 0});
    rope->SetPosition(1, shot->GetTransform().Position());
    RenderSystem::Screen().DrawRoundedRect({10, 10, 100, 30}, {Colors::Black, 8, 2, Colors::White});
    RenderSystem::Screen().DrawText(font, "Ore 120", {14, 14}, 18, Colors::White);
    FrameLoop::RunFrame(1.0f / 60.0f);
  };
  // 70 frames at 1/60 s come to about 1.17 s.
  for (int i = 0; i < 70; ++i) step(); // past the particles' lifetime: pools and buffers are full
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(counter.Count(), 0u);
  // Shows that particles and lines were still being drawn while the counter stood at zero.
  EXPECT_GT(RenderSystem::Stats().Particles, 0);
  EXPECT_GT(RenderSystem::Stats().LineVertices, 0);
}
