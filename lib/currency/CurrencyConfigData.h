#pragma once
#include "lib/config/ConfigRegistry.h"
#include "lib/currency/CurrencyData.h"

#include <string_view>
#include <vector>

namespace Gameplay::Data {

// Every currency the game knows, as read from the "currencies" configuration family. Filled once:
// the registry names entries of the list.
class CurrencyConfigData {
public:
  static constexpr std::string_view AssetKind = "currency list";

  std::vector<Kiv::Currency::CurrencyData> currencies;

  // The first currency whose Uid equals currencyId, or null.
  const Kiv::Currency::CurrencyData* GetCurrencyDataById(std::string_view currencyId) const;

  // {"currencies":[{"uid":"coin","title":"Coins","fontSpriteName":"coin","icon":"coin"}]};
  // a uid is required and unique. Adds the list as "currencies" and each currency by its uid.
  static void Read(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);
};

} // namespace Gameplay::Data
