/*
 * Checks that the shipped configuration loads with usable values, and that a bad tiles.json is
 * refused with an error that says where the fault lies. The bad cases go through a temporary
 * directory holding the shipped gameplay.json and cave.json beside the test's own tiles.json, so
 * only the tile settings differ.
 */
#include "content/config/GameConfig.h"
#include "lib/config/ConfigError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {
namespace fs = std::filesystem;

// The shipped configuration, with tiles.json replaced.
fs::path ConfigWithTiles(const std::string& tilesJson) {
  // The seed does not change between rows, so they all share one path; the caller removes the
  // directory after each.
  const fs::path dir = fs::temp_directory_path() /
                       ("driller_tiles_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  for (const char* family : {"gameplay.json", "cave.json"})
    fs::copy_file(Content::GameConfig::DefaultDirectory() / family, dir / family, fs::copy_options::overwrite_existing);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // caller loads it.
  std::ofstream(dir / "tiles.json") << tilesJson;
  return dir;
}
} // namespace

TEST(TileConfigTest, ShippedValuesLoad) {
  Content::GameConfig::Load(Content::GameConfig::DefaultDirectory());
  const Content::GameConfig& config = Content::GameConfig::Get();
  // Mostly lower bounds rather than exact values, so the game can be retuned without touching this
  // test.
  EXPECT_GE(config.tiles.Tiles().size(), 4u);
  EXPECT_EQ(config.tiles.UnbreakableTile(), "UnbreakableTile");
  EXPECT_GT(config.tiles.StartHp(), 0.0f);
  EXPECT_GT(config.tileSettings.visibleAreaWidth, 0);
}

TEST(TileConfigTest, BadValuesNameFileFieldAndValue) {
  struct Case {
    const char* Json;
    const char* Field;
    const char* Value;
  };
  const Case cases[] = {{R"({"tiles": ["SandstoneTile", "MarbleTile"]})", "tiles", "MarbleTile"},
                        {R"({"startHp": 0})", "startHp", "0"},
                        {R"({"visibleAreaWidth": "wide"})", "visibleAreaWidth", "wide"},
                        {R"({"drill": {"distance": -1}})", "drill.distance", "-1"}};
  for (const Case& c : cases) {
    const fs::path dir = ConfigWithTiles(c.Json);
    try {
      Content::GameConfig::Load(dir);
      // Records a failure without leaving the test, so the directory is still removed and the
      // remaining rows run.
      ADD_FAILURE() << c.Json << " loaded";
    } catch (const Kiv::Config::ConfigError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("tiles.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.Field), std::string::npos) << message;
      EXPECT_NE(message.find(c.Value), std::string::npos) << message;
    }
    fs::remove_all(dir);
  }
}
