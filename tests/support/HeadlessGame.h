#pragma once
#include "content/Content.h"
#include "content/Services.h"
#include "content/config/ConfigAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "frame/InjectionContainer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport {

// The game as `driller --headless` starts it: null renderer and audio, silent clips,
// the frame-loop services, every template and scene, and a data folder of its own (removed
// afterwards), so tests and benchmarks measure the frames the player's device runs.
// Given a window's settings it draws into that window instead (render benchmarks, under
// xvfb-run), with the sounds still silent; RenderSystem::IsHeadless() says whether it opened.
// Header-only so that test and benchmark binaries need no extra target; link content,
// engine_render, engine_audio, engine_anim, engine_input, lib_toolbox, lib_audio, lib_feedback.
class HeadlessGame {
public:
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  explicit HeadlessGame(const std::string& name, uint64_t seed = 1, const Engine::RenderSettings* window = nullptr)
      : _dir(std::filesystem::temp_directory_path() / ("driller-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_dir);
    Engine::Runtime::Reset();
    Engine::Application::SetHeadless(true);
    Engine::DataFolder::Override(_dir);
    Engine::Prefs::Reload();
    Engine::Random::Seed(seed);
    Content::LoadConfigAssets(Content::ConfigDirectory());
    InstallPlatform(window);
    Engine::Application::SetHeadless(Engine::RenderSystem::IsHeadless());
    Content::InstallServices();
    Content::RegisterAll();
  }
  ~HeadlessGame() {
    Engine::Runtime::Shutdown();
    Engine::AudioSystem::Shutdown();
    Engine::RenderSystem::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  static void Load(const std::string& scene) { Engine::SceneManager::LoadSceneNow(scene); }
  static void Frame() { Engine::FrameLoop::RunFrame(FrameSeconds); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static std::string ActiveScene() { return Engine::SceneManager::ActiveScene()->Name(); }
  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }

private:
  static void InstallPlatform(const Engine::RenderSettings* window) {
    Engine::RenderSettings headless;
    headless.Headless = true;
    if (!window || !Engine::RenderSystem::Initialize(*window)) Engine::RenderSystem::Initialize(headless);
    const glm::ivec2 screen = Engine::RenderSystem::ScreenSize();
    Engine::Input::SetScreenSize(screen.x, screen.y);
    Engine::AudioSystem::Initialize(true);
  }

  std::filesystem::path _dir;
};

} // namespace TestSupport
