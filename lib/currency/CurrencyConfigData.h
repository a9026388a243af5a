#pragma once
#include "lib/config/ConfigReader.h"
#include "lib/currency/CurrencyData.h"

#include <string_view>
#include <vector>

namespace Gameplay::Data {

// Every currency the game knows, as read from the "currencies" configuration family.
class CurrencyConfigData {
public:
  std::vector<Kiv::Currency::CurrencyData> currencies;

  // The first currency whose Uid equals currencyId, or null.
  const Kiv::Currency::CurrencyData* GetCurrencyDataById(std::string_view currencyId) const;

  // {"currencies":[{"uid":"coin","title":"Coins","fontSpriteName":"coin","icon":"coin"}]};
  // a uid is required and unique.
  static CurrencyConfigData Read(const Kiv::Config::ConfigReader& reader);
};

} // namespace Gameplay::Data
