#include "frame/ProjectInitializer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "frame/ContextError.h"

#include <memory>
#include <string>

namespace Kiv::ContextManagement {
namespace {
struct Holder {
  std::unique_ptr<ProjectInitializer> Current;
};
std::unique_ptr<ProjectInitializer>& Current() { return Engine::Runtime::Current().Part<Holder>().Current; }
} // namespace

ProjectInitializer& ProjectInitializer::Instance() {
  if (!Current()) Reset();
  return *Current();
}

void ProjectInitializer::Reset() { Current() = std::make_unique<ProjectInitializer>(); }

void ProjectInitializer::Initialize(const std::function<void()>& onComplete) {
  if (!_initialized) {
    const Engine::Template* project = Engine::Templates::Find(std::string(ProjectFilename));
    if (!project) throw ContextError("Cannot find ProjectContext file in Resources");
    // Set first: cloning creates the project's own context, whose nested call must find it set.
    _initialized = true;
    Engine::GameObject* clone = project->Clone();
    _projectContext = clone;
    Engine::GameObject::DontDestroyOnLoad(clone);
  }
  if (onComplete) onComplete();
}

void ProjectInitializer::NotifyContextDestroyed(Engine::GameObject* context) {
  // The context component may sit anywhere in the project context's hierarchy.
  if (!context || &context->GetTransform().Root()->GetGameObject() != _projectContext.Get()) return;
  _projectContext.Reset();
  _initialized = false;
}

} // namespace Kiv::ContextManagement
