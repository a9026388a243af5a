#include "app/Options.h"
#include "app/Runner.h"
#include "autoplay/AutoplayBot.h"
#include "engine/core/Log.h"
#include "frame/InjectionContainer.h"
#include "tests/support/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path BenchFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("driller-" + name + "-" + std::to_string(::getpid()));
}

// `driller --headless --frames 2` in-process: the runner's whole path from configuration to
// the home scene (the boot scene hands over on its second frame) and back down, saves
// written. The data folder is kept, so every boot after the first is a returning player's.
void BM_HeadlessBootToHome(benchmark::State& state) {
  App::Options options;
  options.Headless = true;
  options.Frames = 2;
  const std::filesystem::path dir = BenchFolder("boot-bench");
  options.DataDir = dir.string();
  Engine::Log::SetPrintLevel(Engine::LogLevel::Warning);
  {
    Engine::LogCapture log;
    App::Run(options);
    if (!log.Contains(Engine::LogLevel::Info, "Loading scene HomeScene"))
      state.SkipWithError("two headless frames did not reach the home scene");
  }
  for (auto _ : state) App::Run(options);
  Engine::Log::SetPrintLevel(Engine::LogLevel::Info);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessBootToHome)->Unit(benchmark::kMillisecond);

// The same boot as a fresh process, as a user or a script starts it: loading the binary and
// its libraries, the first font and icon set-up, the boot and the teardown, to the exit.
void BM_HeadlessProcessBootToHome(benchmark::State& state) {
  const std::filesystem::path dir = BenchFolder("process-boot-bench");
  const std::string dataDir = dir.string();
  const char* argv[] = {DRILLER_BINARY, "--headless", "--frames", "2", "--data-dir", dataDir.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, const_cast<char* const*>(argv), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the headless boot did not exit cleanly");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessProcessBootToHome)->Unit(benchmark::kMillisecond)->UseRealTime();

// `driller --headless --autoplay --seed 1 --scene GameplayScene --frames 36000`: ten minutes
// of play, timed as the runner's summary times it (from the scene's load to the last frame).
// sim_per_wall is the summary's sim_seconds / wall_seconds.
void BM_HeadlessAutoplay36000Frames(benchmark::State& state) {
  constexpr int Frames = 36000;
  double wall = 0.0;
  Engine::Log::SetPrintLevel(Engine::LogLevel::Warning);
  for (auto _ : state) {
    TestSupport::HeadlessGame game("autoplay-bench", 1);
    Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
    game.Load("GameplayScene");
    const auto start = std::chrono::steady_clock::now();
    game.Frames(Frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    wall += seconds;
  }
  Engine::Log::SetPrintLevel(Engine::LogLevel::Info);
  const double sim = double(state.iterations()) * Frames * TestSupport::HeadlessGame::FrameSeconds;
  state.counters["sim_per_wall"] = sim / wall;
}
BENCHMARK(BM_HeadlessAutoplay36000Frames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
