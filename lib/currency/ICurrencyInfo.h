#pragma once
#include "engine/core/Event.h"

#include <string>

namespace Kiv::Currency {

class ICurrencyInfo {
public:
  virtual ~ICurrencyInfo() = default;
  // Raised with the uid after its balance changed.
  virtual Engine::Event<const std::string&>& OnCurrencyChanged() = 0;
  virtual float GetValue(const std::string& uid) = 0;
  virtual void ChangeCurrency(const std::string& uid, float delta) = 0;
};

} // namespace Kiv::Currency
