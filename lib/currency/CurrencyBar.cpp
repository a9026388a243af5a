/*
 * Keeps a label, and an optional icon, in step with one currency's balance. Initialize picks the
 * currency, subscribes to balance changes and draws once; after that, a change event with the same
 * uid leads to Refresh, which reads the value and formats it for the label.
 */
#include "lib/currency/CurrencyBar.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Kiv::Currency {

CurrencyBar::CurrencyBar(ICurrencyLabel& currencyText, ICurrencyIcon* icon)
    : _currencyText(currencyText), _icon(icon) {}

CurrencyBar::~CurrencyBar() { Unsubscribe(); }

void CurrencyBar::Initialize(ICurrencyInfo& currencyInfo, const CurrencyData* overrideCurrencyData) {
  // The old token belongs to the old currency info, so it is given back before _currencyInfo is
  // replaced.
  Unsubscribe();
  _currencyInfo = &currencyInfo;
  // Only the authored text is a format; on a second call the label already shows a value.
  if (!_labelTaken) _currencyLabel = _currencyText.GetText();
  _labelTaken = true;
  _selectedCurrency = overrideCurrencyData ? overrideCurrencyData : currencyData;
  if (!_selectedCurrency) throw std::invalid_argument("CurrencyBar needs a currency to show");
  _token = _currencyInfo->OnCurrencyChanged().Subscribe([this](const std::string& uid) {
    if (uid == _selectedCurrency->Uid) Refresh();
  });
  if (_icon) _icon->SetSprite(_selectedCurrency->Icon);
  Refresh();
}

void CurrencyBar::Refresh() { _currencyText.SetText(Format(_currencyInfo->GetValue(_selectedCurrency->Uid))); }

std::string CurrencyBar::Format(float value) const {
  if (!useCurrencyLabel) return fmt::format("{}", value);
  try {
    // With the label text "{0} {1}", the sprite name "coin" and the value 150, the result is "coin
    // 150".
    return fmt::format(fmt::runtime(_currencyLabel), _selectedCurrency->FontSpriteName, value);
  } catch (const fmt::format_error& e) {
    Engine::Log::Error("Currency label '{}' is not a valid format ({}); showing the value alone", _currencyLabel,
                       e.what());
    return fmt::format("{}", value);
  }
}

void CurrencyBar::Unsubscribe() {
  if (_currencyInfo) _currencyInfo->OnCurrencyChanged().Unsubscribe(_token);
  _token = 0;
}

} // namespace Kiv::Currency
