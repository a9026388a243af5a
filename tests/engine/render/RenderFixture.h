/*
 * Builds the small scenes that the render tests draw and reads the results back. SceneTest resets
 * the runtime around a test and loads an empty scene; GlTest adds a hidden window per suite and
 * fixed lighting per test. A typical GlTest body makes a camera and renderers, calls Render, then
 * compares pixels or statistics. A derived SetUp must call its base first, since the reset there
 * has to come before anything the test creates.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "tests/support/HiddenWindow.h"

#include <gtest/gtest.h>

namespace RenderTests {

constexpr int Width = 320;
constexpr int Height = 240;
inline const Engine::Color Background{0.1f, 0.1f, 0.2f, 1.0f};

// A fresh scene per test; the suite shares one hidden window (opening one costs time).
class SceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    // The callback adds nothing, so a test starts without even a camera.
    Engine::SceneManager::Register("Test", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Test");
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  // A camera at z = -distance looking along +z at the origin.
  Engine::Camera* MakeCamera(float distance = 5.0f) {
    auto* go = Engine::GameObject::Create("Camera");
    go->GetTransform().SetPosition({0, 0, -distance});
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->backgroundColor = Background;
    return cam;
  }

  Engine::MeshRenderer* MakeRenderer(const std::shared_ptr<Engine::Mesh>& mesh,
                                     const std::shared_ptr<Engine::Material>& material,
                                     const glm::vec3& position = glm::vec3(0.0f)) {
    auto* go = Engine::GameObject::Create("Renderer");
    go->GetTransform().SetPosition(position);
    return go->AddComponent<Engine::MeshRenderer>(mesh, material);
  }
};

class GlTest : public SceneTest {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(TestSupport::OpenHiddenWindow(Width, Height)); }
  static void TearDownTestSuite() { Engine::RenderSystem::Shutdown(); }

  void SetUp() override {
    SceneTest::SetUp();
    // Set again for each test because lighting is global and some tests change it.
    Engine::Lighting::SetDirection({0.35f, -0.7f, 0.6f});
    Engine::Lighting::SetAmbient({0.36f, 0.38f, 0.45f, 1.0f});
    Engine::Lighting::SetRimStrength(0.3f);
  }

  // Calls RenderFrame directly, so a test needs no installed phases and no frame time passes
  // between two images.
  Engine::FrameImage Render() {
    Engine::RenderSystem::RenderFrame();
    Engine::FrameImage image;
    TestSupport::ReadFrame(image);
    return image;
  }

  // Ranges from 0 to 765 and ignores alpha; Background comes to about 102.
  static int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }
  static glm::u8vec4 BackgroundBytes() { return Engine::ToBytes(Background); }
  static bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 2) { return TestSupport::NearRgb(a, b, tolerance); }
};

} // namespace RenderTests
