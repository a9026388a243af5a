/*
 * Checks the text FormatRewards builds from a format, rewards, currency data and a multiplier,
 * including an empty list.
 */
#include "gameplay/hud/RewardList.h"
#include "lib/currency/CurrencyConfigData.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

Gameplay::Data::CurrencyConfigData Currencies() {
  Gameplay::Data::CurrencyConfigData config;
  // The gem's sprite name differs from its id, so the expected text shows which one fills {0}.
  config.currencies = {{"coin", "Coins", "coin", "coin"}, {"gem", "Gems", "gem_sprite", "gem"}};
  return config;
}

const std::vector<Gameplay::RewardInfo> CoinsAndGems{{"coin", 100}, {"gem", 5}};
constexpr const char* Format = "<sprite name={0}> {1}";

TEST(RewardListTest, EntriesFollowTheRewardsOrderOneSpaceApart) {
  EXPECT_EQ(Gameplay::UI::FormatRewards(Format, CoinsAndGems, Currencies(), 1.0f),
            "<sprite name=coin> 100 <sprite name=gem_sprite> 5");
  // Half of 5 gems is 2.5, shown as 3.
  EXPECT_EQ(Gameplay::UI::FormatRewards(Format, CoinsAndGems, Currencies(), 0.5f),
            "<sprite name=coin> 50 <sprite name=gem_sprite> 3");
  EXPECT_EQ(Gameplay::UI::FormatRewards(Format, {}, Currencies(), 1.0f), "");
}

} // namespace
