/*
 * Holds the currency balances and turns them to and from the JSON member "Currencies"; the same
 * map is offered read-only through GetCurrencies.
 */
#pragma once
#include "lib/currency/ICurrencySave.h"
#include "lib/save/Save.h"
#include "lib/save/SaveJson.h"

namespace Kiv::Currency {

// {"Currencies":{"coin":150.0}}: balance per currency uid.
struct CurrencySave : Kiv::Save::Save, ICurrencySave {
  // CurrencyModel writes balances straight into this map.
  Kiv::Save::SaveMap<float> Currencies;

  const Kiv::Save::SaveMap<float>& GetCurrencies() const override { return Currencies; }

  void WriteJson(Kiv::Save::Json& out) const override { out["Currencies"] = Kiv::Save::MapJson(Currencies); }
  void ReadJson(const Kiv::Save::Json& in) override { Kiv::Save::ReadMember(in, "Currencies", Currencies); }
};

} // namespace Kiv::Currency
