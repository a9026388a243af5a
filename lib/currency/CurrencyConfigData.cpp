/*
 * Builds the currency list from configuration and finds entries in it by uid. Read works in two
 * passes: it first fills the list, checking each uid against those already read, then registers
 * each entry as a part under its uid.
 */
#include "lib/currency/CurrencyConfigData.h"

namespace Gameplay::Data {

const Kiv::Currency::CurrencyData* CurrencyConfigData::GetCurrencyDataById(std::string_view currencyId) const {
  for (const auto& currency : currencies)
    if (currency.Uid == currencyId) return &currency;
  return nullptr;
}

void CurrencyConfigData::Read(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry) {
  CurrencyConfigData& config = registry.Emplace<CurrencyConfigData>("currencies");
  for (const Kiv::Config::ConfigReader& item : reader.Items("currencies")) {
    const std::string uid = item.Required<std::string>("uid");
    if (uid.empty() || config.GetCurrencyDataById(uid)) item.Fail("uid", "a non-empty uid not used before");
    config.currencies.push_back({uid, item.Field<std::string>("title", uid),
                                 item.Field<std::string>("fontSpriteName", uid), item.Field<std::string>("icon", "")});
  }
  // A push_back can move the entries, so they are registered only once the list has stopped
  // growing.
  for (const Kiv::Currency::CurrencyData& currency : config.currencies) registry.AddPart(currency.Uid, currency);
}

} // namespace Gameplay::Data
