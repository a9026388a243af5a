#pragma once
#include <functional>
#include <string>

namespace Kiv::Pyrrel {

// The backend services facade: start-up of the player session and the customer id.
class IPyrrel {
public:
  virtual ~IPyrrel() = default;
  // Starts the backend services; onComplete runs once they are ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual const std::string& CustomerId() const = 0;
};

} // namespace Kiv::Pyrrel
