#pragma once
#include "frame/Injector.h"

#include <memory>

namespace Kiv::Injection {

// Holds the application's injector. Contexts keep a share of the injector they bound into, so
// replacing the container never leaves them pointing at a freed one.
class InjectionContainer {
public:
  static InjectionContainer& Instance();
  // A fresh container with an empty injector: at application start, and between tests.
  static void Reset();

  ::Kiv::Injection::Injector& Injector() const { return *_injector; }
  const std::shared_ptr<::Kiv::Injection::Injector>& SharedInjector() const { return _injector; }

private:
  InjectionContainer() : _injector(std::make_shared<::Kiv::Injection::Injector>()) {}

  std::shared_ptr<::Kiv::Injection::Injector> _injector;
};

} // namespace Kiv::Injection
