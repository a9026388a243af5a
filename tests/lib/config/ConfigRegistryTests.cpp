/*
 * Checks how a registry stores configuration assets by type and name, and how text read from JSON
 * is turned into references to them. The Assets helper fills a registry with an owned wave, two
 * enemies inside that wave and a separate owned enemy. The first test looks assets up directly,
 * and the second goes through a ConfigReader and compares the exact error texts for names that
 * cannot be resolved.
 */
#include "lib/config/ConfigRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace Kiv::Config;

namespace {
struct Enemy {
  // This text ends up in error messages, as in "no enemy kind named 'Slime'", so changing it
  // breaks the expected strings below.
  static constexpr std::string_view AssetKind = "enemy kind";
  int Health = 0;
};

struct Wave {
  static constexpr std::string_view AssetKind = "wave";
  std::vector<Enemy> Enemies;
};

// One owned wave whose enemies are named parts of it, and one owned enemy beside them.
struct Assets {
  ConfigRegistry Registry;
  Assets() {
    Wave& wave = Registry.Emplace<Wave>("first");
    // Fill the vector before registering its elements. The registry hands out the address of the
    // element itself, so growing the vector afterwards could move the enemies and leave those
    // addresses dangling.
    wave.Enemies = {{10}, {20}};
    Registry.AddPart("Crawler", wave.Enemies[0]);
    Registry.AddPart("Spitter", wave.Enemies[1]);
    Registry.Emplace<Enemy>("Boss").Health = 500;
  }
};
} // namespace

TEST(ConfigRegistryTest, FindsAssetsByTypeAndName) {
  Assets a;
  const Wave& wave = a.Registry.Get<Wave>("first");
  EXPECT_EQ(a.Registry.Find<Enemy>("Crawler"), &wave.Enemies[0]) << "a part is the asset inside its owner";
  EXPECT_EQ(a.Registry.Get<Enemy>("Boss").Health, 500);
  EXPECT_EQ(a.Registry.Find<Enemy>("first"), nullptr) << "names are per type";
  EXPECT_EQ(a.Registry.Find<Enemy>("crawler"), nullptr) << "names compare exactly";
  EXPECT_THROW(a.Registry.Get<Wave>("second"), std::out_of_range);
  // Parts and owned enemies share one list: Crawler, Spitter, then Boss at index 2.
  const auto all = a.Registry.All<Enemy>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Health, 10);
  EXPECT_EQ(all[2]->Health, 500) << "in the order they were added";
  EXPECT_TRUE(ConfigRegistry().All<Enemy>().empty());
  EXPECT_THROW(a.Registry.Emplace<Enemy>("Crawler"), std::logic_error) << "a taken name";
  // Crawler is taken among enemies but still free among waves.
  EXPECT_NO_THROW(a.Registry.Emplace<Wave>("Crawler"));
}

// A reference resolves to the very asset; a name the registry does not know names the file,
// the field and the name.
TEST(ConfigRegistryTest, MissingReferencesNameFileFieldAndName) {
  Assets a;
  const ConfigReader r = ConfigReader::Parse(
      R"({"loot":[{"enemy":"Crawler"},{"enemy":"Slime"},{"enemy":3},{}],"boss":"Boss","first":"Boss"})", "waves.json");
  const auto loot = r.Items("loot");
  EXPECT_EQ(&a.Registry.Resolve<Enemy>(loot[0], "enemy"), a.Registry.Find<Enemy>("Crawler"));
  EXPECT_EQ(a.Registry.ResolveOptional<Enemy>(r, "boss"), a.Registry.Find<Enemy>("Boss"));
  EXPECT_EQ(a.Registry.ResolveOptional<Enemy>(loot[3], "enemy"), nullptr) << "an absent optional field";

  // Longer than the message will show: 200 characters go in, and the expected text keeps 60
  // followed by an ellipsis.
  const std::string longName(200, 'x');
  struct Case {
    std::function<void()> Resolve;
    std::string Message;
  };
  const Case cases[] = {
      {[&] { a.Registry.Resolve<Enemy>(loot[1], "enemy"); }, "waves.json: loot[1].enemy: no enemy kind named 'Slime'"},
      {[&] { a.Registry.ResolveOptional<Enemy>(loot[1], "enemy"); },
       "waves.json: loot[1].enemy: no enemy kind named 'Slime'"},
      {[&] { a.Registry.Resolve<Wave>(r, "first"); }, "waves.json: first: no wave named 'Boss'"},
      {[&] { a.Registry.Resolve<Enemy>(r, "spawns[4]", "Ghost"); },
       "waves.json: spawns[4]: no enemy kind named 'Ghost'"},
      {[&] { a.Registry.Resolve<Enemy>(r, "boss", longName); },
       "waves.json: boss: no enemy kind named '" + std::string(60, 'x') + "…'"},
      {[&] { ConfigRegistry().Resolve<Enemy>(loot[0], "enemy"); },
       "waves.json: loot[0].enemy: no enemy kind named 'Crawler'"},
      // Not a name at all: the reader's own message.
      {[&] { a.Registry.Resolve<Enemy>(loot[2], "enemy"); },
       "waves.json: field 'loot[2].enemy' has value 3, expected a string"},
      {[&] { a.Registry.Resolve<Enemy>(loot[3], "enemy"); },
       "waves.json: field 'loot[3].enemy' is missing, expected a string"},
  };
  for (const Case& c : cases) {
    try {
      c.Resolve();
      // ADD_FAILURE records the problem and carries on, so one case that wrongly resolves does not
      // hide the cases after it.
      ADD_FAILURE() << c.Message << ": resolved";
    } catch (const ConfigError& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
  }
}
