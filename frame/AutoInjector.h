#pragma once
#include "engine/core/Component.h"
#include "frame/InjectionContainer.h"

#include <vector>

namespace Kiv::Injection {

// Injects the listed components of a clone as it is created; an entry added after creation
// is injected at once.
class AutoInjector : public Engine::Component {
public:
  template <class T> AutoInjector& Add(T* component) {
    _injectedBehaviors.push_back({component, &InjectAs<T>});
    if (_awake) InjectEntry(_injectedBehaviors.back());
    return *this;
  }

  void Awake() override;

private:
  struct Entry {
    void* Behaviour;
    void (*Inject)(Injector& injector, void* behaviour);
  };
  template <class T> static void InjectAs(Injector& injector, void* behaviour) {
    injector.Inject(static_cast<T*>(behaviour));
  }
  static void InjectEntry(const Entry& entry);

  std::vector<Entry> _injectedBehaviors;
  bool _awake = false;
};

} // namespace Kiv::Injection
