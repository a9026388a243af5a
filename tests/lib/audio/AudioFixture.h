#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace AudioTests {

// Headless audio (no device), a fresh data folder for the preferences, and frames of a
// twentieth of a second so that times add up exactly enough.
class AudioFixture : public ::testing::Test {
protected:
  static constexpr float FrameSeconds = 0.05f;

  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::AudioSystem::Initialize(true);
    Engine::AudioMixer::ResetVolumes();
    _dir = std::filesystem::temp_directory_path() /
           ("driller-libaudio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_dir);
    Engine::DataFolder::Override(_dir);
    Engine::Prefs::Reload();
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::AudioMixer::ResetVolumes();
    Engine::AudioSystem::Shutdown();
    std::filesystem::remove_all(_dir);
  }

  // A clip of this many seconds at a low rate.
  static std::shared_ptr<const Engine::AudioClip> ClipOf(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 100.0f), 0.25f);
    return Engine::AudioClip::FromSamples("test", samples, 100);
  }
  static void Frame() { Engine::FrameLoop::RunFrame(FrameSeconds); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  std::filesystem::path _dir;
};

} // namespace AudioTests
