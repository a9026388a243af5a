#include "frame/AutoBinder.h"

#include "engine/core/Log.h"
#include "frame/InjectionContainer.h"

namespace Kiv::Injection {

void AutoBinder::Awake() {
  _injector = InjectionContainer::Instance().SharedInjector();
  for (Entry& entry : _infos) BindEntry(entry);
}

void AutoBinder::BindEntry(Entry& entry) {
  _injector->Bind(entry.Behaviour, entry.Id);
  entry.Bound = true;
}

void AutoBinder::OnDestroy() {
  if (!_injector) return;
  for (Entry& entry : _infos) {
    if (!entry.Bound) continue;
    entry.Bound = false;
    // Throwing out of a destruction callback would leave the scene half destroyed.
    try {
      _injector->Unbind(entry.Behaviour);
    } catch (const InjectionError& e) {
      Engine::Log::Error("{}", e.what());
    }
  }
}

} // namespace Kiv::Injection
