#include "app/Runner.h"

#include "app/Platform.h"
#include "app/StopSignal.h"
#include "autoplay/AutoplayBot.h"
#include "content/Content.h"
#include "content/Services.h"
#include "content/config/ConfigAssets.h"
#include "content/project/ProjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "frame/InjectionContainer.h"
#include "home/ChapterConfigData.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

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
  while (!Engine::Application::IsQuitRequested() && !StopSignal::Received() && !ReachedLimit(options)) {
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

void PrintAutoplaySummary(const Autoplay::AutoplaySummary& summary, std::chrono::steady_clock::time_point wallStart) {
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::string line = summary.ToJson(Engine::Time::FrameCount(), Engine::Time::TimeSinceStart(), wall);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Loads the configuration and judges --chapter by its catalogue. The lines logged meanwhile
// wait for the verdict: a bad flag is one line on stderr, like every other bad flag.
std::optional<int> LoadConfiguration(const Options& options) {
  std::optional<Engine::LogCapture> held(std::in_place);
  const auto release = [&held] {
    const std::vector<Engine::LogLine> lines = held->Lines();
    held.reset();
    for (const Engine::LogLine& line : lines) Engine::Log::Write(line.Level, line.Text);
  };
  try {
    Content::LoadConfigAssets(Content::ConfigDirectory());
  } catch (...) {
    release();
    throw;
  }
  const auto& chapters = Content::ConfigAssets().Get<Home::ChapterConfigData>("chapters").Chapters();
  const std::optional<int> chapter = ChapterIndex(options, static_cast<int>(chapters.size()));
  release();
  return chapter;
}

// Ends the run on every way out of Run, a fatal error included: the runtime goes down first
// (its scenes first: the save manager writes as it is destroyed), then held preference changes
// are written, while the platform the runtime draws and plays sounds on is still open.
// Nothing is left for static destructors, which run in no useful order. Finish reports a
// failure; the destructor, already on an error path, logs it so the first error is reported.
class Teardown {
public:
  Teardown() = default;
  Teardown(const Teardown&) = delete;
  Teardown& operator=(const Teardown&) = delete;
  ~Teardown() {
    try {
      Finish();
    } catch (const std::exception& e) {
      Engine::Log::Error("While shutting down: {}", e.what());
    }
  }

  void Finish() {
    if (_done) return;
    _done = true;
    Engine::Runtime::Shutdown();
    Engine::Prefs::Flush();
  }

private:
  bool _done = false;
};
} // namespace

int Run(const Options& options) {
  StopSignal::Install();
  Engine::Runtime::Reset();
  Engine::Application::SetHeadless(options.Headless);
  if (!options.DataDir.empty()) Engine::DataFolder::Override(options.DataDir);
  if (!options.AssetsDir.empty()) Engine::AssetFolder::Override(options.AssetsDir);
  if (options.Seed) Engine::Random::Seed(*options.Seed);

  // Configuration errors stop start-up before any window opens.
  const std::optional<int> chapter = LoadConfiguration(options);
  Platform platform(options);
  Teardown teardown;
  Engine::Application::SetHeadless(platform.Headless());
  Content::InstallServices();

  Content::RegisterAll();
  Content::SetFirstRunChapter(chapter.value_or(0));
  // The bot comes first so that it sees the first scene from its start.
  Engine::Handle<Autoplay::AutoplayBot> bot;
  if (options.Autoplay != Options::AutoplayMode::Off)
    bot = &Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector(),
                                         options.Autoplay == Options::AutoplayMode::DigOnly);
  const std::string firstScene = chapter                 ? "GameplayScene"
                                 : options.Scene.empty() ? Content::BootSceneName
                                                         : options.Scene;
  Engine::SceneManager::LoadSceneNow(firstScene);

  const auto wallStart = std::chrono::steady_clock::now();
  RunFrames(options, platform);
  if (StopSignal::Received()) Engine::Log::Info("Stopped by a signal after {} frames", Engine::Time::FrameCount());
  if (bot) PrintAutoplaySummary(bot->Summary(), wallStart);

  if (!options.Screenshot.empty() && !Engine::RenderSystem::SaveScreenshot(options.Screenshot))
    throw std::runtime_error("could not write the screenshot " + options.Screenshot);
  teardown.Finish();
  return 0;
}

} // namespace App
