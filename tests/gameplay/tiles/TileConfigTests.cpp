#include "content/config/ConfigAssets.h"
#include "content/templates/tiles/TileScene.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "frame/Injector.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/config/ConfigError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {
namespace fs = std::filesystem;

// The shipped configuration, with tiles.json replaced.
fs::path ConfigWithTiles(const std::string& tilesJson) {
  const fs::path dir = fs::temp_directory_path() /
                       ("driller_tiles_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  // The whole shipped directory is copied, so the other files still load and only tiles.json
  // differs; overwrite_existing lets the copy run over a directory left behind earlier.
  fs::copy(Content::ConfigDirectory(), dir, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a caller loads the directory.
  std::ofstream(dir / "tiles.json") << tilesJson;
  return dir;
}
} // namespace

TEST(TileConfigTest, ShippedValuesLoad) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const auto& tiles = Content::ConfigAssets().Get<Gameplay::TileConfigData>("tiles");
  EXPECT_GE(tiles.Tiles().size(), 4u);
  EXPECT_EQ(tiles.UnbreakableTile(), "UnbreakableTile");
  EXPECT_GT(tiles.StartHp(), 0.0f);
  // The same "tiles" entry is read here as a second type, so tiles.json has to satisfy both.
  EXPECT_GT(Content::ConfigAssets().Get<Gameplay::TileManagerSettings>("tiles").visibleAreaWidth, 0);
}

TEST(TileConfigTest, BadValuesNameFileFieldAndValue) {
  struct Case {
    const char* Json;
    const char* Field;
    const char* Value;
  };
  // One row per kind of mistake: a tile name that is refused, a zero HP, text where a number
  // belongs, and a negative number in a nested object, whose field is reported with its path,
  // drill.distance.
  const Case cases[] = {{R"({"tiles": ["SandstoneTile", "MarbleTile"]})", "tiles", "MarbleTile"},
                        {R"({"startHp": 0})", "startHp", "0"},
                        {R"({"visibleAreaWidth": "wide"})", "visibleAreaWidth", "wide"},
                        {R"({"drill": {"distance": -1}})", "drill.distance", "-1"}};
  for (const Case& c : cases) {
    const fs::path dir = ConfigWithTiles(c.Json);
    try {
      Content::LoadConfigAssets(dir);
      // ADD_FAILURE records the failure without leaving the loop, so the directory is still
      // removed and the later rows still run.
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

// The shipped configuration and templates over a generated cave.
TEST(TileConfigTest, AGeneratedCaveStartsWithTheShippedTiles) {
  Engine::Runtime::Reset();
  Engine::SceneManager::Register("Cave", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("Cave");
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const Kiv::Config::ConfigRegistry& assets = Content::ConfigAssets();
  Content::RegisterTileTemplates();

  Gameplay::Map map;
  Gameplay::TileResourceMap deposits;
  Gameplay::RoomMap rooms;
  auto* generator = Engine::GameObject::Create("Cave")->AddComponent<Gameplay::CaveGenerator>();
  generator->settings = assets.Get<Gameplay::CaveGeneratorSettings>("cave");
  generator->SetMaps(map, deposits, rooms);
  generator->Generate({40, 120, {}});

  const Gameplay::IntVec2 open[] = {{0, 1}, {-1, 1}, {1, 1}};
  Gameplay::TileManager& manager = Content::AddTileManager(assets, open);
  Gameplay::GameplayConfigData gameplay = assets.Get<Gameplay::GameplayConfigData>("gameplay");
  Kiv::Injection::Injector injector;
  // The injector is given addresses of locals, so the maps and the gameplay copy have to outlive
  // the frames in which the manager runs.
  injector.Bind(&map);
  injector.Bind(&deposits);
  injector.Bind<Gameplay::IGameplayConfig>(&gameplay);
  injector.Bind(Engine::GameObject::Create("PickUps")->AddComponent<Gameplay::PickUpManager>());
  injector.Inject(&manager);
  // The manager starts up in this first frame, so the injection has to be complete before it.
  Engine::FrameLoop::RunFrame(0.02f);

  EXPECT_TRUE(manager.IsRemoved({0, 1}));
  // The generated cave may have rock beside or below the start, so each of these cells may be a
  // live tile or a wall, which counts as removed.
  for (Gameplay::IntVec2 cell : {Gameplay::IntVec2{-1, 0}, Gameplay::IntVec2{0, -1}, Gameplay::IntVec2{1, 0}})
    EXPECT_TRUE(manager.IsRevealed(cell) || manager.IsRemoved(cell)) << cell;
  EXPECT_GT(manager.UnknownTileCount(), 0u);
  manager.RevealMap();
  // Nothing has been broken, so the start cell is the one walkable cell without a live tile; walls
  // are not walkable and do not count.
  EXPECT_EQ(manager.ActiveTileCount(), static_cast<size_t>(map.WalkableCount()) - 1) << "all but the start cell";
  Engine::Runtime::Reset();
}
