#pragma once
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Scenes are registered by name as builder functions; loading one destroys the active scene
/// (the persistent scene stays) and runs the builder into a fresh one.
class SceneManager {
public:
  /// Fills a fresh scene with its objects.
  using Builder = std::function<void(Scene&)>;

  /// Registers a scene builder by name, replacing one of the same name.
  static void Register(const std::string& name, Builder builder);
  /// True when a builder is registered under name.
  static bool IsRegistered(const std::string& name);
  /// Registered names in alphabetical order.
  static std::vector<std::string> RegisteredNames();
  /// Takes effect at the end of the current frame. An unknown name throws std::runtime_error.
  static void LoadScene(const std::string& name);
  /// Loads at once (used to enter the first scene).
  static void LoadSceneNow(const std::string& name);

  /// The scene loaded last; null before the first load.
  static Scene* ActiveScene();
  /// The scene that survives loads (DontDestroyOnLoad objects).
  static Scene& PersistentScene();
  /// The persistent scene first, then the active one.
  template <typename F> static void ForEachScene(F&& f) {
    f(PersistentScene());
    if (Scene* s = ActiveScene()) f(*s);
  }
  /// The first T in the active scene, else in the persistent one.
  template <typename T> static T* FindObjectOfType(bool includeInactive = false) {
    if (Scene* s = ActiveScene())
      if (T* t = s->FindObjectOfType<T>(includeInactive)) return t;
    return PersistentScene().FindObjectOfType<T>(includeInactive);
  }

  /// Raised with the new scene once its builder has run.
  static Event<Scene&>& OnSceneLoaded();
  /// Raised with the active scene just before a load destroys it.
  static Event<Scene&>& OnSceneUnloading();

  /// Called by the frame loop at the end of a frame.
  static void ProcessPendingLoad();
  /// True when a LoadScene waits for the end of the frame.
  static bool HasPendingLoad();
  /// Destroys every scene, registrations included (application end and test teardown).
  static void Shutdown();
};

} // namespace Engine
