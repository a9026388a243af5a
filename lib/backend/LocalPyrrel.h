#pragma once
#include "engine/core/Component.h"
#include "lib/backend/IPyrrel.h"

namespace Kiv::Pyrrel {

// Local stand-in for the backend services, which cannot be reached here: start-up completes
// at once and the customer id is a random local player id kept in the preference store.
class LocalPyrrel final : public Engine::Component, public IPyrrel {
public:
  static constexpr const char* CustomerIdKey = "pyrrel_local_customer_id";

  void Initialize(std::function<void()> onComplete) override;
  const std::string& CustomerId() const override { return _customerId; }

private:
  std::string _customerId;
};

} // namespace Kiv::Pyrrel
