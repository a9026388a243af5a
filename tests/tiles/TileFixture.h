/*
 * Lets a test lay out a cave cell by cell and watch the tile manager open it up. Fill, Wall,
 * PreOpen, Deposit and changes to the config members come first; StartManager then hands them to a
 * new manager and runs its first frame. After that the test breaks tiles, asks What a cell has
 * become and takes the recorded events. Bindings go into the fixture's own injector, not a shared
 * container.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "frame/Injector.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace TileTests {

// A small cave: three tile kinds, a wall, a cover, one deposit kind releasing "Ore". SetUp
// starts afresh each time, so table cases call TearDown and SetUp between rows.
class TileTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    // gtest makes a new fixture object for each test, but table cases run SetUp again on the same
    // one, so the members must be put back by hand.
    ResetMembers();
    // An empty scene, so the objects created below have an active scene to live in.
    Engine::SceneManager::Register("Tiles", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Tiles");
    for (const char* name : {"TileA", "TileB", "TileC"})
      Engine::Templates::Register(name,
                                  [](Engine::GameObject& root) { root.AddComponent<Gameplay::TileController>(); });
    Engine::Templates::Register("Wall", [](Engine::GameObject&) {});
    Engine::Templates::Register("Cover", [](Engine::GameObject&) {});
    Engine::Templates::Register(
        "Deposit", [](Engine::GameObject& root) { root.AddComponent<Gameplay::TileResourceController>(); });
    Engine::Templates::Register("OrePickUp",
                                [](Engine::GameObject& root) { root.AddComponent<Gameplay::PickUpController>(); });

    tileConfig.tiles = {"TileA", "TileB", "TileC"};
    tileConfig.unbreakableTile = "Wall";
    tileConfig.unknownTile = "Cover";
    tileConfig.startHp = 3.0f;
    // The names form a chain: Copper is shown by the template "Deposit" and releases "Ore", which
    // the next line maps to the template "OrePickUp". Each must match a name registered above or
    // the kind listed below.
    resources.tileResources.push_back({"Copper", "Deposit", "Ore"});
    pickUps.kinds.push_back({"Ore", "OrePickUp", 1.0f});
    prePopulated = Engine::GameObject::Create("PrePopulatedTiles")->AddComponent<Gameplay::PrePopulatedTiles>();
    pickUpManager = Engine::GameObject::Create("PickUpManager")->AddComponent<Gameplay::PickUpManager>();
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  void ResetMembers() {
    map = Gameplay::Map();
    resourceMap = Gameplay::TileResourceMap();
    gameplay = Gameplay::GameplayConfigData();
    tileConfig = Gameplay::TileConfigData();
    resources = Gameplay::TileResourceConfigData();
    pickUps.kinds.clear();
    pickUps.items.clear();
    // A new injector drops the bindings of the previous row.
    injector = std::make_unique<Kiv::Injection::Injector>();
    // These two repeat the initialisers at the members' declarations; keep both places in step.
    unknownTileEnabled = true;
    visibleArea = {3, 3};
    events.clear();
  }

  void Fill(Gameplay::IntVec2 min, Gameplay::IntVec2 max, int32_t tileType = 1, bool walkable = true) {
    // Both corners are included: Fill({0, -6}, {3, 0}) writes 4 columns by 7 rows, 28 cells. A min
    // beyond max writes nothing.
    for (int32_t y = min.y; y <= max.y; ++y)
      for (int32_t x = min.x; x <= max.x; ++x) map.SetAt({walkable, tileType, std::nullopt}, {x, y});
  }
  void Wall(Gameplay::IntVec2 cell) { map.SetAt({false, 0, std::nullopt}, cell); }
  void PreOpen(Gameplay::IntVec2 cell) {
    Engine::GameObject::Create("Open", &prePopulated->GetTransform())->GetTransform().SetPosition(cell.ToVector3());
  }
  // The quantity is how many pick-ups the deposit releases: the containment test places 12, breaks
  // the tile and finds 12 active.
  void Deposit(Gameplay::IntVec2 cell, int32_t quantity) { resourceMap.SetAt({0, quantity}, cell); }

  // Builds, injects and starts the manager (its start-up runs in the first frame).
  Gameplay::TileManager& StartManager() {
    auto* go = Engine::GameObject::Create("TileManager");
    manager = go->AddComponent<Gameplay::TileManager>();
    // The manager takes its settings here, so a test sets unknownTileEnabled and visibleArea
    // before calling StartManager.
    manager->tileConfigData = &tileConfig;
    manager->tileResourceConfigData = &resources;
    manager->pickUpConfigData = &pickUps;
    manager->unknownTileEnabled = unknownTileEnabled;
    manager->visibleAreaWidth = visibleArea.x;
    manager->visibleAreaHeight = visibleArea.y;
    // Subscribed before the first frame, so the reveals made during start-up are recorded too. The
    // handlers capture the fixture, which outlives the manager because TearDown resets the runtime
    // first.
    manager->OnTileRevealed.Subscribe([this](Gameplay::IntVec2 c) { events.push_back("revealed " + c.ToString()); });
    manager->OnTileBeforeBroken.Subscribe([this](Gameplay::IntVec2 c) { events.push_back("before " + c.ToString()); });
    manager->OnTileBroken.Subscribe([this](Gameplay::IntVec2 c) { events.push_back("broken " + c.ToString()); });
    injector->Bind(&map);
    injector->Bind(&resourceMap);
    injector->Bind<Gameplay::IGameplayConfig>(&gameplay);
    injector->Bind(pickUpManager);
    injector->Inject(manager);
    Frame();
    return *manager;
  }

  static void Frame() { Engine::FrameLoop::RunFrame(0.02f); }
  // Hands over the log and empties it, so each call returns only what happened since the last one.
  // The first call after StartManager includes the start-up events.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // Hits the live tile at the cell for its full remaining HP.
  void Break(Gameplay::IntVec2 cell) {
    // Needs StartManager to have run and a live tile at the cell, one for which What returns
    // "tile".
    Gameplay::TileController& tile = manager->GetTileControllerAt(cell);
    tile.ApplyDamage(tile.Hp());
  }

  // Live tile, wall (removed, not live) or nothing.
  std::string What(Gameplay::IntVec2 cell) const {
    // Asked first, so a cell that counts as both revealed and removed reads as "tile".
    if (manager->IsRevealed(cell)) return "tile";
    if (manager->IsRemoved(cell)) return "removed";
    return "none";
  }

  Gameplay::Map map;
  Gameplay::TileResourceMap resourceMap;
  Gameplay::GameplayConfigData gameplay;
  Gameplay::TileConfigData tileConfig;
  Gameplay::TileResourceConfigData resources;
  Gameplay::PickUpConfigData pickUps;
  Gameplay::PrePopulatedTiles* prePopulated = nullptr;
  Gameplay::PickUpManager* pickUpManager = nullptr;
  Gameplay::TileManager* manager = nullptr;
  // Held by pointer so that ResetMembers can replace it whole.
  std::unique_ptr<Kiv::Injection::Injector> injector;
  bool unknownTileEnabled = true;
  Gameplay::IntVec2 visibleArea{3, 3};
  std::vector<std::string> events;
};

} // namespace TileTests
