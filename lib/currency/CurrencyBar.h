#pragma once
#include "engine/core/Event.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/ICurrencyInfo.h"
#include "lib/currency/ICurrencyLabel.h"

#include <string>

namespace Kiv::Currency {

// Shows one balance and follows its changes. The currency info must outlive the bar.
class CurrencyBar {
public:
  const CurrencyData* currencyData = nullptr; // shown unless Initialize overrides it
  bool useCurrencyLabel = false;              // format the authored text with {0} sprite, {1} value

  explicit CurrencyBar(ICurrencyLabel& currencyText, ICurrencyIcon* icon = nullptr);
  ~CurrencyBar();
  CurrencyBar(const CurrencyBar&) = delete;
  CurrencyBar& operator=(const CurrencyBar&) = delete;

  void Initialize(ICurrencyInfo& currencyInfo, const CurrencyData* overrideCurrencyData = nullptr);

private:
  void Refresh();
  void Unsubscribe();
  std::string Format(float value) const;

  ICurrencyLabel& _currencyText;
  ICurrencyIcon* _icon;
  ICurrencyInfo* _currencyInfo = nullptr;
  const CurrencyData* _selectedCurrency = nullptr;
  std::string _currencyLabel;
  bool _labelTaken = false;
  Engine::EventToken _token = 0;
};

} // namespace Kiv::Currency
