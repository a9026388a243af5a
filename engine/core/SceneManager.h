#pragma once
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Scenes are registered by name as builder functions; loading one destroys the active scene
// (the persistent scene stays) and runs the builder into a fresh one.
class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  // Registered names in alphabetical order.
  static std::vector<std::string> RegisteredNames();
  // Takes effect at the end of the current frame. An unknown name throws std::runtime_error.
  static void LoadScene(const std::string& name);
  // Loads at once (used to enter the first scene).
  static void LoadSceneNow(const std::string& name);

  static Scene* ActiveScene();
  static Scene& PersistentScene();
  // The persistent scene first, then the active one.
  template <typename F> static void ForEachScene(F&& f) {
    f(PersistentScene());
    if (Scene* s = ActiveScene()) f(*s);
  }
  template <typename T> static T* FindObjectOfType(bool includeInactive = false) {
    if (Scene* s = ActiveScene())
      if (T* t = s->FindObjectOfType<T>(includeInactive)) return t;
    return PersistentScene().FindObjectOfType<T>(includeInactive);
  }

  static Event<Scene&>& OnSceneLoaded();
  static Event<Scene&>& OnSceneUnloading();

  // Called by the frame loop at the end of a frame.
  static void ProcessPendingLoad();
  static bool HasPendingLoad();
  // Destroys every scene, registrations included (application end and test teardown).
  static void Shutdown();
};

} // namespace Engine
