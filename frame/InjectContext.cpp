#include "frame/InjectContext.h"

#include "engine/core/Log.h"
#include "frame/ContextError.h"
#include "frame/InjectionContainer.h"

namespace Kiv::ContextManagement {

void InjectContext::OnSetup() {
  _activeBinds.clear();
  _injector = Injection::InjectionContainer::Instance().SharedInjector();
  OnInjectStart();
}

Injection::Injector& InjectContext::SetUpInjector() const {
  if (!_injector) throw ContextError("InjectContext binds only from OnInjectStart, once it is set up");
  return *_injector;
}

void InjectContext::OnPostSetup() {
  if (_injector) _injector->HasResolvedAll();
}

void InjectContext::OnContextDestroy() {
  if (!_injector) return;
  UnbindAll();
  ReleaseInstances();
}

void InjectContext::UnbindAll() {
  for (const Injection::BindInfo& info : _activeBinds) {
    // Throwing out of a destruction callback would leave the scene half destroyed.
    try {
      _injector->Unbind(info);
    } catch (const Injection::InjectionError& e) {
      Engine::Log::Error("{}", e.what());
    }
  }
  _activeBinds.clear();
}

void InjectContext::ReleaseInstances() {
  // Nothing may still wait to write into an object that is about to be freed.
  for (const void* obj : _injected) _injector->CancelPending(obj);
  _injected.clear();
  while (!_instances.empty()) _instances.pop_back();
}

} // namespace Kiv::ContextManagement
