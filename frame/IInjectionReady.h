#pragma once

namespace Kiv::Injection {

// Told once every injection point of the object is filled; managers start their work here.
class IInjectionReady {
public:
  virtual ~IInjectionReady() = default;
  virtual void OnReady() = 0;
};

} // namespace Kiv::Injection
