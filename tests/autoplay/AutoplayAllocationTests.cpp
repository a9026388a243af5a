#include "autoplay/AutoplayBot.h"
#include "content/config/ConfigAssets.h"
#include "engine/core/SceneManager.h"
#include "frame/InjectionContainer.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using TestSupport::HeadlessGame;

// Long enough for the scene's start-up: the intro, the first dig, the first delivery.
constexpr int WarmUpFrames = 3000;
// Most of a cave's digging, with its new peaks of live tiles, bodies, bursts and pick-ups.
constexpr int CountedFrames = 40000;
// The allocating frames a failure names, enough to see a pattern.
constexpr size_t ReportedFrames = 12;

struct Allocating {
  int frame;
  uint64_t count;
  bool broke;
};

// Power-ups still build and destroy their controllers, buttons, bombs, scan marks and effects
// as they are granted, used and dropped: the frames of the offer, and of each grant, use and
// drop with the effect that follows it, are left out until power-ups are pooled. Every other
// frame of the run counts.
class PowerUpFrames {
public:
  PowerUpFrames() : _manager(HeadlessGame::Injector().Get<Gameplay::PowerUps::PowerUpManager>()) {
    if (!_manager) return;
    for (auto* e : {&_manager->OnPowerUpAdded, &_manager->OnPowerUpUsed, &_manager->OnPowerUpRemoved})
      e->Subscribe([this](const Gameplay::PowerUps::PowerUpData&) { _raised = true; });
  }
  void BeginFrame() { _raised = Busy(); }
  // Call once per frame, after it ran.
  bool InFrame() {
    _sinceLast = _raised || Busy() ? 0 : _sinceLast + 1;
    return _sinceLast <= EffectFrames;
  }

private:
  // Long enough for a bomb's fuse and blast, a teleport and a scan's marks to end.
  static constexpr int EffectFrames = 600;
  static bool Busy() { return SelectorOpen(); }
  static bool SelectorOpen() {
    using Gameplay::PowerUps::PowerUpSelectorScreen;
    auto* frame = HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>();
    return frame && frame->IsCreated(Engine::TypeKeyOf<PowerUpSelectorScreen>()) &&
           frame->Get<PowerUpSelectorScreen>().IsOpened();
  }
  Gameplay::PowerUps::PowerUpManager* _manager;
  bool _raised = false;
  int _sinceLast = EffectFrames + 1;
};

// Plays CountedFrames after the warm-up and returns the frames that allocated; warm is the
// bot's summary when counting began.
std::vector<Allocating> CountAllocatingFrames(const Autoplay::AutoplayBot& bot, Autoplay::AutoplaySummary& warm) {
  HeadlessGame::Load("GameplayScene");
  HeadlessGame::Frames(WarmUpFrames);
  warm = bot.Summary();
  auto* tiles = Engine::SceneManager::FindObjectOfType<Gameplay::TileManager>();
  EXPECT_NE(tiles, nullptr);
  bool broke = false;
  if (tiles) tiles->OnTileBroken.Subscribe([&](Gameplay::IntVec2) { broke = true; });

  PowerUpFrames powerUps;
  int excluded = 0;
  std::vector<Allocating> allocating;
  allocating.reserve(CountedFrames);
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < CountedFrames; ++i) {
    broke = false;
    powerUps.BeginFrame();
    const uint64_t before = counter.Count();
    HeadlessGame::Frame();
    const bool powerUpFrame = powerUps.InFrame();
    if (powerUpFrame) ++excluded;
    if (counter.Count() != before && !powerUpFrame)
      allocating.push_back({WarmUpFrames + i, counter.Count() - before, broke});
  }
  // Most of the run is counted.
  EXPECT_LT(excluded, CountedFrames / 2);
  return allocating;
}

std::string Describe(const std::vector<Allocating>& allocating) {
  std::string text = std::to_string(allocating.size()) + " frames allocated:";
  for (size_t i = 0; i < allocating.size() && i < ReportedFrames; ++i) {
    const Allocating& a = allocating[i];
    text += " frame " + std::to_string(a.frame) + ": " + std::to_string(a.count) + (a.broke ? " (a tile broke)" : "");
  }
  return text;
}

// Digging a whole cave, every seed's own: new tiles revealed, deposits broken, pick-ups
// grabbed and delivered, bodies coming to rest and waking. Dig mode only: the first wave is
// due an hour into the run.
class DigAllocationTest : public ::testing::TestWithParam<uint64_t> {
protected:
  DigAllocationTest() {
    fs::remove_all(_dir);
    fs::copy(Content::ConfigDirectory(), _dir, fs::copy_options::recursive);
    const fs::path waves = _dir / "waves.json";
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(std::ifstream(waves));
    j["waveInterval"] = 3600;
    std::ofstream(waves) << j.dump(2);
    Content::LoadConfigAssets(_dir);
  }
  ~DigAllocationTest() override {
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }

  HeadlessGame _game{"autoplay-alloc", GetParam()};
  const fs::path _dir = fs::temp_directory_path() / ("driller-alloc-config-" + std::to_string(::getpid()));
};

TEST_P(DigAllocationTest, WarmDigFramesAllocateNothing) {
  const auto& bot =
      Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector(), true);
  Autoplay::AutoplaySummary warm;
  const std::vector<Allocating> allocating = CountAllocatingFrames(bot, warm);
  EXPECT_TRUE(allocating.empty()) << Describe(allocating);
  // The counted frames were real play, not a stuck bot.
  EXPECT_GT(bot.Summary().tilesBroken, warm.tilesBroken + 20);
  EXPECT_GT(bot.Summary().pickUpsDelivered, warm.pickUpsDelivered + 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DigAllocationTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
