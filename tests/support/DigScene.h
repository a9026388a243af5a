#pragma once
#include "content/config/ConfigAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/input/SingleJoystick.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <glm/glm.hpp>
#include <stdexcept>

namespace TestSupport {

constexpr size_t LiveTiles = 2000;
constexpr int LoosePickUps = 100;
constexpr int CarriedPickUps = 10;

// The gameplay scene in the middle of a dig: the cave revealed down to LiveTiles live tiles,
// the hero hauling CarriedPickUps on ropes and LoosePickUps lying on the camp's floor.
// Headless unless given a window's settings (see HeadlessGame).
class DigScene {
public:
  explicit DigScene(const Engine::RenderSettings* window = nullptr) : _game("dig-scene", 1, window) {
    _game.Load(Content::BootSceneName);
    _game.Frames(2);
    // A cave big enough that revealing it gives at least LiveTiles live tiles.
    HeadlessGame::Injector().Get<Gameplay::GameInfo>()->mapData = &_size;
    _game.Load("GameplayScene");
    // The stick opens with Dig mode, once the intro shot has blended into the dig camera.
    for (int i = 0; i < 1200 && !Engine::SceneManager::FindObjectOfType<Kiv::Inputs::SingleJoystick>(); ++i)
      _game.Frame();
    // Play runs from the briefing's Go, which opens with the stick.
    ConfirmBriefing();
    FindScene();
    RevealLiveTiles();
    Carry();
    Scatter();
    // Bursts land, break effects end, pools and buffers reach their steady size.
    for (int i = 0; i < 240; ++i) Frame();
  }

  // Flies the loaded hero back and forth over the camp, clear of the pad and the loose pile.
  void Frame() {
    const glm::vec3 at = _hero->GetTransform().Position();
    const glm::vec2 goal = (_frame++ / 90) % 2 ? glm::vec2(-1.5f, 2.5f) : glm::vec2(1.0f, 2.5f);
    const glm::vec2 to = goal - glm::vec2(at);
    const float distance = glm::length(to);
    if (distance > 0.1f) _joystick->Joystick().OnInputChanged().Raise(to / distance);
    HeadlessGame::Frame();
  }

  size_t Live() const { return _tiles->ActiveTileCount(); }
  size_t Loose() const { return _pickUps->ActivePickUps().size() - static_cast<size_t>(_carrier->GrabbedCount()); }
  int Carried() const { return _carrier->GrabbedCount(); }
  // Loose pick-ups still simulated (not asleep on the floor).
  int AwakeLoose() const {
    int awake = 0;
    for (const auto& entry : _pickUps->ActivePickUps())
      if (!_carrier->IsPickedUp(entry.PickUp) && !entry.PickUp->body->IsSleeping()) ++awake;
    return awake;
  }

private:
  void FindScene() {
    _tiles = Engine::SceneManager::FindObjectOfType<Gameplay::TileManager>();
    _pickUps = Engine::SceneManager::FindObjectOfType<Gameplay::PickUpManager>();
    _carrier = Engine::SceneManager::FindObjectOfType<Gameplay::HeroPickUpController>();
    _hero = Engine::SceneManager::FindObjectOfType<Gameplay::HeroController>();
    _joystick = Engine::SceneManager::FindObjectOfType<Kiv::Inputs::SingleJoystick>();
    if (!_tiles || !_pickUps || !_carrier || !_hero || !_joystick)
      throw std::logic_error("the gameplay scene lacks a tile manager, pick-ups, hero or joystick");
  }

  // The debug reveal, then the deepest deposit-free tiles broken until LiveTiles remain.
  void RevealLiveTiles() {
    _tiles->RevealMap();
    if (Live() < LiveTiles) throw std::logic_error("the benchmark cave reveals too few tiles");
    auto& injector = HeadlessGame::Injector();
    const Gameplay::Map& map = *injector.Get<Gameplay::Map>();
    const Gameplay::TileResourceMap& deposits = *injector.Get<Gameplay::TileResourceMap>();
    Gameplay::TileResourceInfo deposit;
    for (Gameplay::IntVec2 cell : map.Bounds()) {
      if (Live() == LiveTiles) return;
      if (!_tiles->IsRevealed(cell) || deposits.TryGet(cell, deposit)) continue;
      Gameplay::TileController& tile = _tiles->GetTileControllerAt(cell);
      tile.ApplyDamage(tile.Hp());
    }
  }

  const Gameplay::PickUpData& Kind(int i) const {
    const auto& kinds = Content::ConfigAssets().Get<Gameplay::PickUpConfigData>("pickups").kinds;
    return kinds[static_cast<size_t>(i) % kinds.size()];
  }

  // One pick-up at a time dropped on the hero; grabbed past the carry limit as well.
  void Carry() {
    for (int i = 0; Carried() < CarriedPickUps; ++i) {
      if (i > 10 * CarriedPickUps) throw std::logic_error("the hero does not grab the pick-ups it is given");
      const glm::vec3 at = _hero->GetTransform().Position();
      _pickUps->Create(Kind(i), Gameplay::IntVec2::ToIntVec2(at), 1);
      HeadlessGame::Frame();
      if (_carrier->ClosestTarget()) _carrier->Grab();
    }
  }

  // Bursts of five, as deposits release them, over the camp's left end.
  void Scatter() {
    for (int i = 0; i < LoosePickUps / 5; ++i) _pickUps->Create(Kind(i), {-7 + i % 4, 1 + i / 4}, 5);
  }

  HeadlessGame _game;
  Gameplay::Data::MapData _size{60, 260};
  Gameplay::TileManager* _tiles = nullptr;
  Gameplay::PickUpManager* _pickUps = nullptr;
  Gameplay::HeroPickUpController* _carrier = nullptr;
  Gameplay::HeroController* _hero = nullptr;
  Kiv::Inputs::SingleJoystick* _joystick = nullptr;
  int _frame = 0;
};

} // namespace TestSupport
