/*
 * Changes a balance in the save data before raising the uid event and then the general one, so
 * listeners of either read the new balance.
 */
#include "lib/currency/CurrencyModel.h"

namespace Kiv::Currency {

float CurrencyModel::GetValue(const std::string& uid) { return _save.Currencies[uid]; }

void CurrencyModel::ChangeCurrency(const std::string& uid, float delta) {
  _save.Currencies[uid] += delta;
  _onCurrencyChanged.Raise(uid);
  _onChanged.Raise();
}

} // namespace Kiv::Currency
