#include "app/Runner.h"

#include "app/Platform.h"
#include "autoplay/AutoplaySummary.h"
#include "content/Content.h"
#include "content/Services.h"
#include "content/config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "lib/toolbox/MainThreadDispatcher.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace App {
namespace {
constexpr float HeadlessFrame = 1.0f / 60.0f;

bool ReachedLimit(const Options& o) {
  if (o.Frames && Engine::Time::FrameCount() >= *o.Frames) return true;
  if (o.Seconds && Engine::Time::TimeSinceStart() >= *o.Seconds) return true;
  return false;
}

void RunFrames(const Options& options, Platform& platform) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!Engine::Application::IsQuitRequested() && !ReachedLimit(options)) {
    if (!platform.PumpEvents()) break;
    float dt = HeadlessFrame;
    if (!platform.Headless()) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    auto start = Clock::now();
    Engine::FrameLoop::RunFrame(dt);
    platform.PaceFrame(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
} // namespace

int Run(const Options& options) {
  Engine::Runtime::Reset();
  Engine::Application::ResetQuit();
  Engine::Application::SetHeadless(options.Headless);
  if (!options.DataDir.empty()) Engine::DataFolder::Override(options.DataDir);
  if (options.Seed) Engine::Random::Seed(*options.Seed);

  // Configuration errors stop start-up before any window opens.
  Content::GameConfig::Load(Content::GameConfig::DefaultDirectory());
  Platform platform(options);
  Engine::Application::SetHeadless(platform.Headless());
  Content::InstallServices();

  Content::Settings settings;
  settings.Autoplay = options.Autoplay;
  Content::RegisterAll(settings);

  const std::string first = options.Scene.empty() ? Content::BootSceneName : options.Scene;
  if (!Engine::SceneManager::IsRegistered(first)) throw std::runtime_error("unknown scene '" + first + "'");
  Engine::SceneManager::LoadSceneNow(first);

  Autoplay::AutoplaySummary::Reset();
  const auto wallStart = std::chrono::steady_clock::now();
  RunFrames(options, platform);
  if (options.Autoplay) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::string line = Autoplay::AutoplaySummary::Current().ToJson(Engine::Time::FrameCount(),
                                                                    Engine::Time::TimeSinceStart(), wall);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  if (!options.Screenshot.empty() && !Engine::RenderSystem::SaveScreenshot(options.Screenshot))
    throw std::runtime_error("could not write the screenshot " + options.Screenshot);
  Engine::SceneManager::Shutdown();
  Kiv::Toolbox::MainThreadDispatcher::Shutdown();
  return 0;
}

} // namespace App
