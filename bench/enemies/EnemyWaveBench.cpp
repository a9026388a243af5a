#include "content/config/ConfigAssets.h"
#include "frame/InjectionContainer.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/stats/IStatOwner.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The real gameplay scene, headless, with a wave of every kind on the field: whenever an enemy
// spends itself on the camp, another comes out of the pools (kinds in turn), so the field
// stays full. The camp is made too sturdy to fall. One whole frame per iteration.
void BM_EnemyWaveFrame(benchmark::State& state) {
  const int perKind = static_cast<int>(state.range(0));
  TestSupport::HeadlessGame game("enemy-wave-bench", 1);
  game.Load("GameplayScene");
  TestSupport::PlayPastBriefing();
  auto& injector = TestSupport::HeadlessGame::Injector();
  injector.Get<Gameplay::Stats::IMaxHealthStatOwner>()->SetValue(1e9f);
  auto* enemies = injector.Get<Gameplay::EnemyManager>();
  const std::vector<const Gameplay::EnemyData*> kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
  const int full = perKind * static_cast<int>(kinds.size());
  size_t next = 0;
  const auto fill = [&] {
    while (enemies->EnemyCount() < full) enemies->Create({kinds[next++ % kinds.size()]});
  };
  fill();
  game.Frames(600);
  for (auto _ : state) {
    fill();
    game.Frame();
  }
  state.counters["enemies"] = double(enemies->EnemyCount());
}
BENCHMARK(BM_EnemyWaveFrame)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace
