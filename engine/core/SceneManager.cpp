/*
 * Keeps the registered scene builders and swaps the active scene, with all state in one State
 * fetched from the current Runtime. LoadScene only stores a name; ProcessPendingLoad later hands
 * it to LoadSceneNow, which tears down the old scene, builds the new one and raises the loaded
 * event. The persistent scene is made on first use and stays through loads until Shutdown.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {
struct State {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
  std::optional<std::string> pending;
  Event<Scene&> loaded;
  Event<Scene&> unloading;
};
State& S() { return Runtime::Current().Part<State>(); }
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) != 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : S().builders) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) throw std::runtime_error("Scene '" + name + "' is not registered");
  // A second request before the load runs overwrites the first, so the last name wins.
  S().pending = name;
}

void SceneManager::LoadSceneNow(const std::string& name) {
  auto it = S().builders.find(name);
  if (it == S().builders.end()) throw std::runtime_error("Scene '" + name + "' is not registered");
  if (S().active) {
    S().unloading.Raise(*S().active);
    S().active->DestroyAll();
    S().active.reset();
  }
  Log::Info("Loading scene {}", name);
  // The new scene becomes active before its builder runs, so ActiveScene already returns it there.
  S().active = std::make_unique<Scene>(name);
  Builder builder = it->second; // the builder may register scenes
  builder(*S().active);
  S().loaded.Raise(*S().active);
}

Scene* SceneManager::ActiveScene() { return S().active.get(); }

Scene& SceneManager::PersistentScene() {
  if (!S().persistent) S().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return *S().persistent;
}

Event<Scene&>& SceneManager::OnSceneLoaded() { return S().loaded; }
Event<Scene&>& SceneManager::OnSceneUnloading() { return S().unloading; }

bool SceneManager::HasPendingLoad() { return S().pending.has_value(); }

void SceneManager::ProcessPendingLoad() {
  if (!S().pending) return;
  std::string name = std::move(*S().pending);
  // Cleared before the load, so a LoadScene called by the builder or by an event handler stays
  // pending for the next call.
  S().pending.reset();
  LoadSceneNow(name);
}

void SceneManager::Shutdown() {
  auto& s = S();
  s.pending.reset();
  // Unlike a load, this raises no unloading event.
  if (s.active) s.active->DestroyAll();
  s.active.reset();
  if (s.persistent) s.persistent->DestroyAll();
  s.persistent.reset();
  s.builders.clear();
  s.loaded.Clear();
  s.unloading.Clear();
}

} // namespace Engine
