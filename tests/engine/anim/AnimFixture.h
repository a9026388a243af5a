/*
 * Gives animation tests a freshly reset runtime with the tween phase installed and an empty scene
 * loaded, then steps it in frames of fixed length.
 */
#pragma once
#include "engine/anim/Tweens.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

class AnimTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Tweens::Install();
    Engine::SceneManager::Register("Test", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Test");
  }
  void TearDown() override { Engine::Runtime::Reset(); }
  /* At the default step, 20 frames make one second. */
  static void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(dt);
  }
};
