#pragma once
#include "gameplay/run/GameInfo.h"

#include <span>
#include <string>
#include <string_view>

namespace Gameplay::Data {
class CurrencyConfigData;
}

namespace Gameplay::UI {

// The rewards of a run as one rich-text line: each entry is format with {0} the currency's
// sprite name and {1} the amount that progress earns of it (RewardAmount), the entries in
// reward order, one space apart. Every reward's currency must be listed: the run checks that
// as it starts.
std::string FormatRewards(std::string_view format, std::span<const RewardInfo> rewards,
                          const Data::CurrencyConfigData& currencies, float progress);

} // namespace Gameplay::UI
