#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/pickups/IPickUpSpace.h"
#include "gameplay/tiles/CellMap.h"
#include "gameplay/tiles/IOpenCells.h"
#include "gameplay/tiles/TileController.h"
#include "gameplay/tiles/TileManagerSettings.h"
#include "gameplay/tiles/TileResourceController.h"
#include "lib/toolbox/TemplatePool.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Template;
}

namespace Gameplay {

class IGameplayConfig;
class Map;
class PickUpManager;
class TileResourceMap;
struct PickUpConfigData;
struct PickUpData;
struct TileConfigData;
struct TileResourceConfigData;
struct TileResourceData;

// Turns cells of the cave map into live tiles as they become reachable: at first the three
// cells beside and below the start and the underground cells beside the pre-opened ones (the
// ground under the camp), then the neighbours of every broken tile. Lays fog covers over
// hidden cells around each new tile, and releases a broken deposit's pick-ups, which it keeps
// out of the hidden rock.
class TileManager final : public Engine::Component,
                          public Kiv::Injection::IInjectionReady,
                          public IPickUpSpace,
                          public IOpenCells {
  KIV_INJECTABLE(TileManager);

public:
  struct TileCreateInfo {
    const Engine::Template* TileTemplate = nullptr;
    const Gameplay::TileResourceData* TileResourceData = nullptr;
    int32_t TileResourceQuantity = 0;
    float Hp = 0.0f;
  };
  // Editor-set.
  const TileConfigData* tileConfigData = nullptr;
  const TileResourceConfigData* tileResourceConfigData = nullptr;
  // Resolves the pick-up kinds that deposit kinds name.
  const PickUpConfigData* pickUpConfigData = nullptr;
  TileManagerSettings settings;
  // Clones made at start-up so that digging never clones in play: live tiles per tile kind (at
  // most the map's cells of that kind), covers, walls, and deposits per deposit kind.
  int32_t prewarmTilesPerKind = 96;
  int32_t prewarmCovers = 640;
  int32_t prewarmWalls = 256;
  int32_t prewarmDepositsPerKind = 12;
  int32_t prewarmObjectiveTiles = 8;

  // A live tile's HP reached zero; raised before anything is removed.
  Engine::Event<IntVec2> OnTileBeforeBroken;
  // A tile broke; raised last, after its neighbours were made live.
  Engine::Event<IntVec2> OnTileBroken;
  // A live (breakable) tile was placed at the cell.
  Engine::Event<IntVec2> OnTileRevealed;

  // A live tile stands at the cell now.
  bool IsRevealed(IntVec2 position) const { return _activeTiles.Contains(position); }
  // The cell never gets a live tile again.
  bool IsRemoved(IntVec2 position) const { return _removed.Contains(position); }
  // Dug out or pre-opened: removed, and not a wall.
  bool IsOpen(IntVec2 position) const override { return IsRemoved(position) && !_walls.Contains(position); }
  // Throws std::out_of_range when the cell holds no live tile.
  TileController& GetTileControllerAt(IntVec2 position) const;
  // Makes every cell of the map live at once (debug).
  void RevealMap();

  size_t ActiveTileCount() const { return _activeTiles.Count(); }
  size_t UnknownTileCount() const { return _unknownTiles.Count(); }
  // The cover at a cell, or null.
  Engine::GameObject* UnknownTileAt(IntVec2 position) const;

  // Dug out or pre-opened: open; a live tile or a wall: solid; every other cell, inside the
  // map or outside it, is hidden rock or air beyond the camp.
  Cell CellAt(IntVec2 cell) const override;

  void Start() override;
  void OnReady() override;
  void FixedUpdate() override;
  void OnDestroy() override;

private:
  // One live tile's placement.
  struct ActiveTile {
    TileController* Tile = nullptr;
    TileResourceController* Deposit = nullptr;
    const Gameplay::TileResourceData* Kind = nullptr;
    int32_t Quantity = 0;
    Engine::EventToken BeforeDeadToken = 0;
    Engine::EventToken DeadToken = 0;
  };
  // A deposit kind's template and pick-up, resolved once at start.
  struct DepositKind {
    const Engine::Template* Template = nullptr;
    const PickUpData* PickUp = nullptr;
  };

  void StartUp();
  void ResolveTemplates();
  void PrewarmPools();
  void ReserveCells();
  // The hero, loose and carried pick-ups, and a wave's enemies and shots.
  static constexpr int ReservedMovingBodies = 256;
  void ReadPrePopulatedTiles();
  void RevealGroundBesidePrePopulatedTiles();
  void CreateMapTileAt(IntVec2 position);
  TileCreateInfo BuildCreateInfo(const TileInfo& tileInfo, IntVec2 position);
  void Create(const TileCreateInfo& tileCreateInfo, IntVec2 position);
  void AttachDeposit(ActiveTile& placement, const Gameplay::TileResourceData& kind);
  void CreateUnbreakableTile(IntVec2 position);
  void CreateUnknownTile(IntVec2 position);
  void RemoveUnknownTile(IntVec2 position);
  void RefreshInvisibleArea(IntVec2 origin);
  bool CanCreateTileAt(IntVec2 position) const;
  void Break(IntVec2 position);
  void ReleaseDeposit(ActiveTile& placement, IntVec2 position);
  void RevealNeighbours(IntVec2 position);
  const DepositKind* FindDepositKind(const Gameplay::TileResourceData& kind) const;
  int32_t TemplateIndexOf(int32_t tileType);

  PickUpManager* _pickUpManager = nullptr;
  Map* _map = nullptr;
  TileResourceMap* _tileResourceMap = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;

  CellMap<ActiveTile> _activeTiles;
  CellSet _removed;
  CellSet _walls;
  CellMap<Engine::GameObject*> _unknownTiles;
  Kiv::Toolbox::TemplatePool<TileController> _pool;
  Kiv::Toolbox::TemplatePool<Engine::GameObject> _unknownTilePool;
  // Walls stay for the whole run; pooled only so that they are cloned at start-up.
  Kiv::Toolbox::TemplatePool<Engine::GameObject> _wallPool;
  Kiv::Toolbox::TemplatePool<TileResourceController> _tileResourcePool;

  std::vector<const Engine::Template*> _tileTemplates;
  const Engine::Template* _unbreakableTemplate = nullptr;
  const Engine::Template* _unknownTemplate = nullptr;
  std::vector<DepositKind> _depositKinds;
  bool _started = false;
  bool _ready = false;
  bool _startedUp = false;
  bool _warnedTileType = false;
};

KIV_INJECT_POINTS(TileManager, Engine::Component, KIV_INJECT(_pickUpManager), KIV_INJECT(_map),
                  KIV_INJECT(_tileResourceMap), KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
