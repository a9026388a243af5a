/*
 * Builds a small cave in memory for the tile tests and lets them drive it frame by frame. SetUp
 * resets the runtime, registers tiny templates and fills a default configuration; a test then
 * changes that configuration and the maps, and StartManager hands their addresses to a new manager
 * and runs its first frame. After that Break and Frame move the game on, while the manager's
 * events gather as text in one list that TakeEvents empties. The maps, configuration and sound
 * belong to the fixture and are used through pointers, so they have to outlive the running scene.
 */
#pragma once
#include "content/sounds/SoundBank.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "frame/Injector.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileBreakVfxController.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/audio/AudioData.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace TileTests {

// Counts the plays that reached an emitter.
class CountingSound final : public Kiv::Audio::AudioData {
public:
  CountingSound() : AudioData("Counting") {
    Content::RegisterSounds();
    AddClip("tile_break");
  }
  int Plays = 0;

protected:
  void OnPlay() override { ++Plays; }
};

// A small cave: three tile kinds, a wall, a cover, one deposit kind releasing "Ore". SetUp
// starts afresh each time, so table cases call TearDown and SetUp between rows.
class TileTest : public ::testing::Test {
protected:
  // The runtime is reset before the members, so that the objects of an earlier row are gone before
  // the data they point to is replaced. A derived fixture calls this first and may then register a
  // template name again with its own builder.
  void SetUp() override {
    Engine::Runtime::Reset();
    ResetMembers();
    Engine::SceneManager::Register("Tiles", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Tiles");
    for (const char* name : {"TileA", "TileB", "TileC"})
      Engine::Templates::Register(name,
                                  [](Engine::GameObject& root) { root.AddComponent<Gameplay::TileController>(); });
    Engine::Templates::Register("Wall", [](Engine::GameObject&) {});
    Engine::Templates::Register("Cover", [](Engine::GameObject&) {});
    const Engine::Template& burst = Engine::Templates::Register("Burst", [](Engine::GameObject& root) {
      auto* vfx = root.AddComponent<Gameplay::TileBreakVfxController>();
      vfx->mainParticle = root.AddComponent<Engine::ParticleSystem>();
      vfx->mainParticle->bursts = {{0.0f, 3}};
      vfx->mainParticle->duration = 0.1f;
      vfx->mainParticle->startLifetime = {0.1f, 0.1f};
    });
    // The builder can run after SetUp has returned, so it captures the address of the registered
    // template, not the local reference.
    Engine::Templates::Register("Deposit", [this, burst = &burst](Engine::GameObject& root) {
      auto* deposit = root.AddComponent<Gameplay::TileResourceController>();
      deposit->tileBreakVfxTemplate = burst;
      deposit->tileBreakInfo.startColor = {1, 0, 0, 1};
      deposit->tileResourceBreakSfx = &depositSound;
    });
    Engine::Templates::Register("OrePickUp",
                                [](Engine::GameObject& root) { root.AddComponent<Gameplay::PickUpController>(); });

    tileConfig.tiles = {"TileA", "TileB", "TileC"};
    tileConfig.unbreakableTile = "Wall";
    tileConfig.unknownTile = "Cover";
    tileConfig.startHp = 3.0f;
    // A deposit leads to its pick-up by name: resource 0 uses the template "Deposit" and releases
    // "Ore", and the kind "Ore" below is built from "OrePickUp".
    resources.tileResources.push_back({"Copper", "Deposit", "Ore"});
    pickUps.kinds.push_back({"Ore", "OrePickUp", 1.0f});
    // StartManager does not pass this object in, yet start-up throws without it, so it has to be
    // in the scene by then.
    prePopulated = Engine::GameObject::Create("PrePopulatedTiles")->AddComponent<Gameplay::PrePopulatedTiles>();
    pickUpManager = Engine::GameObject::Create("PickUpManager")->AddComponent<Gameplay::PickUpManager>();
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  // Undoes whatever an earlier row changed; without the clearing, the kinds would gain a second
  // "Ore" on each SetUp. The manager pointer keeps its old value until StartManager sets it.
  void ResetMembers() {
    map = Gameplay::Map();
    resourceMap = Gameplay::TileResourceMap();
    gameplay = Gameplay::GameplayConfigData();
    tileConfig = Gameplay::TileConfigData();
    resources = Gameplay::TileResourceConfigData();
    pickUps.kinds.clear();
    pickUps.items.clear();
    injector = std::make_unique<Kiv::Injection::Injector>();
    unknownTileEnabled = true;
    visibleArea = {3, 3};
    events.clear();
    recordEvents = true;
    depositSound.Plays = 0;
  }

  // Both corners are included: {-3, -3} to {3, 0} writes 7 x 4 = 28 cells. Cells already set are
  // overwritten, so Wall has to come after Fill.
  void Fill(Gameplay::IntVec2 min, Gameplay::IntVec2 max, int32_t tileType = 1, bool walkable = true) {
    for (int32_t y = min.y; y <= max.y; ++y)
      for (int32_t x = min.x; x <= max.x; ++x) map.SetAt({walkable, tileType, std::nullopt}, {x, y});
  }
  void Wall(Gameplay::IntVec2 cell) { map.SetAt({false, 0, std::nullopt}, cell); }
  void PreOpen(Gameplay::IntVec2 cell) {
    Engine::GameObject::Create("Open", &prePopulated->GetTransform())->GetTransform().SetPosition(cell.ToVector3());
  }
  // The deposit is of resource 0. A quantity of 0 still makes a deposit, with burst and sound but
  // no pick-ups.
  void Deposit(Gameplay::IntVec2 cell, int32_t quantity) { resourceMap.SetAt({0, quantity}, cell); }

  // Builds, injects and starts the manager (its start-up runs in the first frame).
  Gameplay::TileManager& StartManager() {
    auto* go = Engine::GameObject::Create("TileManager");
    manager = go->AddComponent<Gameplay::TileManager>();
    manager->tileConfigData = &tileConfig;
    manager->tileResourceConfigData = &resources;
    manager->pickUpConfigData = &pickUps;
    manager->settings.unknownTileEnabled = unknownTileEnabled;
    manager->settings.visibleAreaWidth = visibleArea.x;
    manager->settings.visibleAreaHeight = visibleArea.y;
    // The game prewarms its pools at start-up; these tests follow the pools as digging fills them.
    manager->prewarmTilesPerKind = manager->prewarmCovers = manager->prewarmDepositsPerKind = manager->prewarmWalls = 0;
    // Subscribed before the first frame, because that frame already raises the reveals of the
    // start-up cells.
    manager->OnTileRevealed.Subscribe([this](Gameplay::IntVec2 c) { Record("revealed", c); });
    manager->OnTileBeforeBroken.Subscribe([this](Gameplay::IntVec2 c) { Record("before", c); });
    manager->OnTileBroken.Subscribe([this](Gameplay::IntVec2 c) { Record("broken", c); });
    injector->Bind(&map);
    injector->Bind(&resourceMap);
    injector->Bind<Gameplay::IGameplayConfig>(&gameplay);
    injector->Bind(pickUpManager);
    injector->Inject(manager);
    Frame();
    return *manager;
  }

  void Record(const char* what, Gameplay::IntVec2 cell) {
    // The flag is checked before the text is built, so with recording off no strings are allocated
    // while a test counts allocations.
    if (recordEvents) events.push_back(std::string(what) + " " + cell.ToString());
  }

  static void Frame() { Engine::FrameLoop::RunFrame(0.02f); }
  // Leaves the list empty, so a call whose result is dropped clears the history before the step
  // under test.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // Hits the live tile at the cell for its full remaining HP.
  void Break(Gameplay::IntVec2 cell) {
    // Throws std::out_of_range when the cell has no live tile. The tile is pooled and may already
    // serve a neighbouring cell once the hit returns, so a reference taken before a break no
    // longer stands for the old cell.
    Gameplay::TileController& tile = manager->GetTileControllerAt(cell);
    tile.ApplyDamage(tile.Hp());
  }

  // Live tile, wall (removed, not live) or nothing.
  std::string What(Gameplay::IntVec2 cell) const {
    if (manager->IsRevealed(cell)) return "tile";
    // Dug-out cells and pre-opened ones can read as removed just like walls, so a test that must
    // tell them apart counts the wall objects too.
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
  std::unique_ptr<Kiv::Injection::Injector> injector;
  bool unknownTileEnabled = true;
  Gameplay::IntVec2 visibleArea{3, 3};
  std::vector<std::string> events;
  bool recordEvents = true;
  CountingSound depositSound;
};

} // namespace TileTests
