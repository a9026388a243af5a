/*
 * Resets the global engine before and after each test, so that no scene or object carries over,
 * and lets tests advance time by hand.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace ToolboxTests {

// A fresh engine with one empty scene and a component to own routines.
class SceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    // The scene must be registered under its name before it can be loaded, and loaded before the
    // owner is created in it.
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    _owner = Engine::GameObject::Create("owner")->AddComponent<Engine::Component>();
  }
  void TearDown() override { Engine::Runtime::Reset(); }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(dt);
  }
  Engine::Component* _owner = nullptr;
};

} // namespace ToolboxTests
