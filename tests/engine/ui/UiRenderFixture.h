/*
 * Gives UI tests a hidden 320x240 window, a fresh scene and a canvas, with frames run through the
 * whole FrameLoop so that input, tweens and layout take part. Tests add objects with Place, call
 * Render and inspect the returned image. The window lasts for the suite, while the scene and
 * canvas are rebuilt per test.
 */
#pragma once
#include "engine/anim/Tweens.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/FrameImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HiddenWindow.h"

#include <gtest/gtest.h>

namespace UiTests {

// A hidden window of a known size and a fresh scene with one pixel-per-unit canvas.
class UiRenderTest : public ::testing::Test {
protected:
  static constexpr int Width = 320;
  static constexpr int Height = 240;

  static void SetUpTestSuite() { ASSERT_TRUE(TestSupport::OpenHiddenWindow(Width, Height)); }
  static void TearDownTestSuite() { Engine::RenderSystem::Shutdown(); }

  void SetUp() override {
    // The reset comes first, so the phases, tweens and scene set up below belong to the new test.
    Engine::Runtime::Reset();
    Engine::RenderSystem::InstallPhases();
    Engine::Tweens::Install();
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    _canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    _canvas->uiScaleMode = Engine::CanvasScaleMode::ConstantPixelSize;
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  // Positions the rect relative to its parent's (0, 0) anchor; without a parent it goes on the
  // canvas, where one unit is one pixel.
  Engine::GameObject& Place(const char* name, Engine::Rect r, Engine::Transform* parent = nullptr) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent ? parent : &_canvas->GetTransform());
    Engine::RectTransform::Of(*o).SetAnchor({0, 0}).SetPosition(r.Min()).SetSize(r.Size());
    return *o;
  }
  // The returned reference is to _image, which the next call overwrites; copy it to compare two
  // frames.
  const Engine::FrameImage& Render() {
    Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    TestSupport::ReadFrame(_image);
    return _image;
  }

  Engine::Canvas* _canvas = nullptr;
  Engine::FrameImage _image;
};

inline bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 3) { return TestSupport::NearRgb(a, b, tolerance); }

} // namespace UiTests
