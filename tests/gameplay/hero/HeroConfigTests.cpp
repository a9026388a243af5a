/*
 * Loads the game's JSON configuration and checks both the shipped values and the errors for bad
 * ones. For the bad ones, a scratch copy of the shipped directory gets one file overwritten, and
 * the loader must throw a ConfigError whose text names the file, the field and the value. Since
 * the rest of the copy is the shipped data, a failure comes from the replaced file or from another
 * file that refers to it.
 */
#include "content/config/ConfigAssets.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/stats/Stats.h"
#include "lib/config/ConfigError.h"
#include "lib/currency/CurrencyData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The shipped configuration with one family replaced.
fs::path ConfigWith(const std::string& family, const std::string& json) {
  // The process id keeps test processes running at the same time apart. Within one process the
  // name is the same each time, so a call discards the directory made by the one before.
  const fs::path dir = fs::temp_directory_path() / ("driller_hero_config_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(Content::ConfigDirectory(), dir);
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the loader opens it. The old content is replaced entirely, not merged.
  std::ofstream(dir / (family + ".json")) << json;
  return dir;
}

TEST(HeroConfigTest, ShippedValuesLoad) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const Kiv::Config::ConfigRegistry& assets = Content::ConfigAssets();
  const auto& hero = assets.Get<Gameplay::HeroData>("hero");
  EXPECT_GT(hero.BaseMovementForce(), 0.0f);
  EXPECT_GT(hero.BaseMass(), 0.0f);
  ASSERT_FALSE(hero.BaseStats().empty());
  // Stats are compared by address: the configuration must refer to the shared asset, not to an
  // equal copy.
  EXPECT_EQ(hero.BaseStats()[0].Stat,
            &Gameplay::Stats::StatAssets::Get<Gameplay::Stats::DrillStrengthMultiplierStat>());
  // Carry strength starts where its upgrade says.
  ASSERT_EQ(hero.Upgrades().size(), 4u);
  EXPECT_EQ(hero.Upgrades()[2].Stat, &Gameplay::Stats::StatAssets::Get<Gameplay::Stats::CarryStrengthMultiplierStat>());
  EXPECT_FLOAT_EQ(hero.Upgrades()[2].StartValue, 1.0f);

  const auto& pickUps = assets.Get<Gameplay::PickUpConfigData>("pickups");
  const Gameplay::PickUpData* copper = pickUps.FindPickUpData("CopperOre");
  ASSERT_NE(copper, nullptr);
  // The payout is a variant, and get_if returns null when it holds another alternative, which the
  // assertion below turns into a clear failure.
  const auto* currency = std::get_if<const Kiv::Currency::CurrencyData*>(&pickUps.Get(*copper));
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ((*currency)->Uid, "copper");
  // Checks a link between two files: a deposit in the cave data names a pick-up kind that must
  // exist in the pick-up data.
  for (const auto& deposit : assets.Get<Gameplay::TileResourceConfigData>("cave").TileResources())
    EXPECT_NE(pickUps.FindPickUpData(deposit.PickUpData()), nullptr) << deposit.name;
}

TEST(HeroConfigTest, BadValuesNameFileFieldAndValue) {
  struct Case {
    const char* Family;
    const char* Json;
    const char* Field;
    const char* Value;
  };
  const char* kind = R"({"name": "CopperOre", "template": "CopperOrePickUp"})";
  // This prefix leaves the JSON object open after the list of kinds, and each payout string below
  // adds its own part and the closing brace.
  const std::string withKind = std::string(R"({"kinds": [)") + kind + "], ";
  const std::string payout1 = withKind + R"("payout": [{"pickUp": "CopperOre", "currency": "diamond"}]})";
  const std::string payout2 = withKind + R"("payout": [{"pickUp": "Nugget", "currency": "copper"}]})";
  const std::string payout3 = withKind + R"("payout": [{"pickUp": "CopperOre", "powerUp": "Laser"}]})";
  // The table holds raw pointers, so the payout strings above are named variables that outlive the
  // loop. A repeated stat is reported at its second place, baseStats[1]. The last row is accepted
  // as pick-up data in itself, but leaves the cave's first deposit naming a kind that no longer
  // exists.
  const Case cases[] = {
      {"hero", R"({"baseStats": [{"stat": "Luck", "value": 1}]})", "baseStats[0].stat", "Luck"},
      {"hero", R"({"baseStats": [{"stat": "CarrySize", "value": 1}, {"stat": "CarrySize", "value": 2}]})",
       "baseStats[1].stat", "CarrySize"},
      {"hero", R"({"BaseMass": 0})", "BaseMass", "0"},
      {"hero", R"({"jetpack": {"maxVelocity": 0}})", "jetpack.maxVelocity", "0"},
      {"pickups", R"({"kinds": [{"name": "CopperOre", "template": "Rock"}]})", "kinds[0].template", "Rock"},
      {"pickups", R"({"kinds": [{"name": "CopperOre", "template": "CopperOrePickUp", "mass": -1}]})", "kinds[0].mass",
       "-1"},
      {"pickups", payout1.c_str(), "payout[0].currency", "diamond"},
      {"pickups", payout2.c_str(), "payout[0].pickUp", "Nugget"},
      {"pickups", payout3.c_str(), "payout[0].powerUp", "Laser"},
      {"pickups", R"({"rope": {"anchor": [0, 1]}})", "rope.anchor", "[0,1]"},
      {"pickups", R"({"kinds": []})", "tileResources[0].pickUp", "CopperOre"},
  };
  for (const Case& c : cases) {
    const fs::path dir = ConfigWith(c.Family, c.Json);
    try {
      Content::LoadConfigAssets(dir);
      // ADD_FAILURE records the failure without leaving the loop, so the directory is still
      // removed and the remaining cases still run.
      ADD_FAILURE() << c.Json << " loaded";
    } catch (const Kiv::Config::ConfigError& e) {
      const std::string message = e.what();
      // The row with the empty list of kinds breaks a reference held in the cave data, so the
      // message must name cave.json and not the replaced file.
      const std::string file = c.Field == std::string("tileResources[0].pickUp") ? "cave.json" : c.Family;
      EXPECT_NE(message.find(file), std::string::npos) << message;
      EXPECT_NE(message.find(c.Field), std::string::npos) << message;
      EXPECT_NE(message.find(c.Value), std::string::npos) << message;
    }
    fs::remove_all(dir);
  }
}

} // namespace
