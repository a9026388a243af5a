#pragma once
#include "lib/save/SaveJson.h"

namespace Kiv::Currency {

class ICurrencySave {
public:
  virtual ~ICurrencySave() = default;
  // (uid, balance) pairs in the order the currencies first appeared.
  virtual const Kiv::Save::SaveMap<float>& GetCurrencies() const = 0;
};

} // namespace Kiv::Currency
