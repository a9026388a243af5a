#pragma once

namespace Kiv::Injection {

// Told after the object has been removed from the injector.
class IUnbind {
public:
  virtual ~IUnbind() = default;
  virtual void OnUnbind() = 0;
};

} // namespace Kiv::Injection
