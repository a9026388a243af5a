/*
 * Injects the listed components in the order added, each through its entry's typed function, with
 * the shared container's injector.
 */
#include "frame/AutoInjector.h"

namespace Kiv::Injection {

void AutoInjector::Awake() {
  _awake = true;
  for (size_t i = 0; i < _injectedBehaviors.size(); ++i) InjectEntry(_injectedBehaviors[i]);
}

void AutoInjector::InjectEntry(const Entry& entry) {
  entry.Inject(InjectionContainer::Instance().Injector(), entry.Behaviour);
}

} // namespace Kiv::Injection
