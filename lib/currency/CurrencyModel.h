#pragma once
#include "lib/currency/CurrencySave.h"
#include "lib/currency/ICurrencyInfo.h"
#include "lib/save/ISavable.h"

namespace Kiv::Currency {

// Balances of every currency. No lower bound: callers check affordability before spending.
class CurrencyModel : public Kiv::Save::ISavable, public ICurrencyInfo {
public:
  Engine::Event<>& OnChanged() override { return _onChanged; }
  Kiv::Save::Save& Save() override { return _save; }
  Engine::Event<const std::string&>& OnCurrencyChanged() override { return _onCurrencyChanged; }

  // An unknown uid gets an entry of 0 (without any event), so it is saved from then on.
  float GetValue(const std::string& uid) override;
  void ChangeCurrency(const std::string& uid, float delta) override;

  const ICurrencySave& CurrencySave() const { return _save; }

private:
  Engine::Event<> _onChanged;
  Engine::Event<const std::string&> _onCurrencyChanged;
  Kiv::Currency::CurrencySave _save;
};

} // namespace Kiv::Currency
