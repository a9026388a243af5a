#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace FeedbackTests {

// A fresh scene per test: the feedback managers live in the active scene.
class FeedbackFixture : public ::testing::Test {
protected:
  static constexpr float FrameSeconds = 0.05f;

  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("Level", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Level");
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static void Frame() { Engine::FrameLoop::RunFrame(FrameSeconds); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

} // namespace FeedbackTests
