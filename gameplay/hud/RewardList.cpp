/*
 * Builds the reward text by looking up each reward's currency and appending its formatted entry to
 * one string; no rewards give an empty text.
 */
#include "gameplay/hud/RewardList.h"

#include "gameplay/run/RunReward.h"
#include "lib/currency/CurrencyConfigData.h"

#include <fmt/format.h>
#include <iterator>
#include <stdexcept>

namespace Gameplay::UI {

std::string FormatRewards(std::string_view format, std::span<const RewardInfo> rewards,
                          const Data::CurrencyConfigData& currencies, float progress) {
  std::string text;
  for (const RewardInfo& reward : rewards) {
    const Kiv::Currency::CurrencyData* currency = currencies.GetCurrencyDataById(reward.currencyId);
    if (!currency) throw std::invalid_argument("A reward names the unknown currency \"" + reward.currencyId + "\"");
    if (!text.empty()) text += ' ';
    // The format is known only at run time, so a malformed one throws here instead of failing the
    // build.
    fmt::format_to(std::back_inserter(text), fmt::runtime(format), currency->FontSpriteName,
                   RewardAmount(progress, reward.quantity));
  }
  return text;
}

} // namespace Gameplay::UI
