#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <string_view>

namespace Kiv::ContextManagement {

// Creates the project context, which outlives every scene, from the "ProjectContext" template
// the first time any context is created, and again after it was destroyed.
class ProjectInitializer {
public:
  static constexpr std::string_view ProjectFilename = "ProjectContext";

  static ProjectInitializer& Instance();
  // A fresh initializer: at application start, and between tests.
  static void Reset();

  // Clones the project context if there is none (its own context sets up inside this call),
  // then calls onComplete. Throws ContextError when the template is missing.
  void Initialize(const std::function<void()>& onComplete);
  void NotifyContextDestroyed(Engine::GameObject* context);

  Engine::GameObject* ProjectContext() const { return _projectContext.Get(); }

private:
  bool _initialized = false;
  Engine::Handle<Engine::GameObject> _projectContext;
};

} // namespace Kiv::ContextManagement
