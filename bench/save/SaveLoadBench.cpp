/*
 * Times how long a large currency save and a large preference file take to load. MakeFolder writes
 * a JSON file of the wanted size into a temporary folder and makes that the engine's data folder,
 * and each benchmark then loads from it over and over. State from the previous pass is dropped
 * inside the loop, so that cost is part of the result. The folder is deleted at the end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/SaveManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A data folder of the benchmark's own holding one object of `keys` members under `name`.
fs::path MakeFolder(const std::string& name, int keys, bool wrapped) {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("driller-save-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // An output stream does not create directories, so Save has to exist before the currency file is
  // opened.
  fs::create_directories(dir / "Save");
  std::string text = wrapped ? R"({"Currencies":{)" : "{";
  // The comma goes before each member but the first: two keys give "k0":0.0,"k1":1.0 inside the
  // braces.
  for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i) + ".0";
  text += wrapped ? "}}" : "}";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything loads it.
  std::ofstream(dir / name, std::ios::binary) << text;
  Engine::DataFolder::Override(dir);
  return dir;
}

// Registering a currency record whose file holds state.range(0) balances.
void LoadCurrencySave(benchmark::State& state) {
  Engine::Log::SetPrintLevel(Engine::LogLevel::Warning); // one scene load per iteration
  const fs::path dir = MakeFolder("Save/currencies.sav", int(state.range(0)), true);
  for (auto _ : state) {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("Bench", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Bench");
    auto* manager = Engine::GameObject::Create("Saves")->AddComponent<Kiv::Save::SaveManager>();
    manager->autoSave = false;
    manager->TryLoad(std::make_shared<Kiv::Currency::CurrencyModel>(), nullptr, "currencies");
  }
  Engine::Runtime::Reset();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  fs::remove_all(dir);
}
BENCHMARK(LoadCurrencySave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first preference read of a prefs.json holding state.range(0) keys.
void LoadPrefs(benchmark::State& state) {
  const fs::path dir = MakeFolder("prefs.json", int(state.range(0)), false);
  for (auto _ : state) {
    // Puts each pass back to a first read; otherwise later passes would look up keys already in
    // memory.
    Engine::Prefs::Reload();
    benchmark::DoNotOptimize(Engine::Prefs::HasKey("k0"));
  }
  Engine::Prefs::Reload();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  fs::remove_all(dir);
}
BENCHMARK(LoadPrefs)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace
