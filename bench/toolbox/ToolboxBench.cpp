/*
 * Times small toolbox helpers that gameplay calls often: the template pool, the list pool and two
 * weighted random picks. Only the template pool needs a scene and a registered template, so it
 * alone resets the runtime before and after.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "lib/toolbox/DictionaryExtensions.h"
#include "lib/toolbox/ListPool.h"
#include "lib/toolbox/LootTableData.h"
#include "lib/toolbox/TemplatePool.h"

#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

using namespace Kiv::Toolbox;

namespace {
// An empty component, so the timing shows the pool's own cost and not that of a real tile.
struct Tag : Engine::Component {};

void TemplatePoolGetPut(benchmark::State& state) {
  Engine::Runtime::Reset();
  Engine::SceneManager::Register("Bench", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("Bench");
  const auto& tile = Engine::Templates::Register("Tile", [](Engine::GameObject& root) { root.AddComponent<Tag>(); });
  TemplatePool<Tag> pool;
  // Some clones out, as in a cave with live tiles around the one being broken and rebuilt.
  std::vector<Tag*> live(static_cast<size_t>(state.range(0)));
  for (auto& t : live) t = pool.Get(tile);
  // Leaves one returned clone in the pool, so the first timed Get can reuse it instead of cloning
  // the template.
  pool.Put(pool.Get(tile));
  for (auto _ : state) {
    Tag* t = pool.Get(tile);
    benchmark::DoNotOptimize(t);
    pool.Put(t);
  }
  state.SetLabel("get + put");
  // The pool is emptied before the runtime its clones live in is reset.
  pool.Clear();
  Engine::Runtime::Reset();
}
BENCHMARK(TemplatePoolGetPut)->Arg(0)->Arg(100)->Arg(1000);

void ListPoolTakeDispose(benchmark::State& state) {
  // The list goes back to the pool when it leaves scope at the end of each pass, so taking and
  // returning are both timed.
  for (auto _ : state) {
    auto list = ListPool::Get<int>();
    list->push_back(1);
    benchmark::DoNotOptimize(list->data());
  }
  state.SetLabel("take + push + dispose");
}
BENCHMARK(ListPoolTakeDispose);

void LootTableDropTen(benchmark::State& state) {
  static const int kinds[10] = {};
  Kiv::Data::LootTableData<int> table;
  // Entries are told apart by the address of their kind, not by its value. Weights run from 1 to
  // 10, 55 in total.
  for (int i = 0; i < 10; ++i) table.items.push_back({i + 1, {&kinds[i], 1}});
  for (auto _ : state) benchmark::DoNotOptimize(Kiv::Data::LootTableData<int>::Drop(table, true));
}
BENCHMARK(LootTableDropTen);

void WeightedDirectionPick(benchmark::State& state) {
  std::vector<std::pair<int, int>> directions{{0, 1}, {1, 2}, {2, 1}, {3, 2}};
  for (auto _ : state) benchmark::DoNotOptimize(GetWeightedRandomKey(directions));
}
BENCHMARK(WeightedDirectionPick);
} // namespace
