/*
 * Keeps the state of the cave's cells and moves them from hidden to live to open. _activeTiles
 * holds the breakable tiles, _removed the cells that are finished with, _walls the removed cells
 * that are solid, and _unknownTiles the fog covers. StartUp resolves templates, fills the pools
 * and places the first tiles. From then on a tile's OnDead event drives Break, which frees the
 * deposit, opens the cell and brings its neighbours to life, and these lay fog further out.
 */
#include "gameplay/tiles/TileManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileController.h"
#include "gameplay/tiles/TileResourceController.h"

#include <fmt/format.h>
#include <span>
#include <stdexcept>

namespace Gameplay {

TileController& TileManager::GetTileControllerAt(IntVec2 position) const {
  const ActiveTile* placement = _activeTiles.Find(position);
  if (!placement) throw std::out_of_range(fmt::format("No live tile at {0}", position));
  return *placement->Tile;
}

Engine::GameObject* TileManager::UnknownTileAt(IntVec2 position) const {
  Engine::GameObject* const* cover = _unknownTiles.Find(position);
  return cover ? *cover : nullptr;
}

// Start and OnReady may come in either order; whichever is second runs StartUp, which needs both
// the editor's configuration and the injected map and managers.
void TileManager::Start() {
  _started = true;
  if (_ready) StartUp();
}

void TileManager::OnReady() {
  _ready = true;
  if (_started) StartUp();
}

// Once per physics step, so a pick-up is back in the open before it falls far.
void TileManager::FixedUpdate() {
  // Before StartUp the cell sets are empty, so CellAt would report the whole cave as hidden.
  if (_startedUp) _pickUpManager->KeepInSpace(*this);
}

IPickUpSpace::Cell TileManager::CellAt(IntVec2 cell) const {
  // A wall is also in _removed but IsOpen rejects it, so without the wall test here it would come
  // out as Hidden instead of Solid.
  if (IsRevealed(cell) || _walls.Contains(cell)) return Cell::Solid;
  return IsOpen(cell) ? Cell::Open : Cell::Hidden;
}

void TileManager::OnDestroy() {
  _pool.Clear();
  _unknownTilePool.Clear();
  _wallPool.Clear();
  _tileResourcePool.Clear();
}

// The order matters: prewarming clones the resolved templates, and the pre-opened cells must be in
// _removed before the first tile lays fog, since fog skips removed cells.
void TileManager::StartUp() {
  ResolveTemplates();
  PrewarmPools();
  ReserveCells();
  ReadPrePopulatedTiles();
  // The start cell is open without ever having held a tile: it is in _removed and not in _walls.
  _removed.Add(IntVec2::Zero);
  CreateMapTileAt({-1, 0});
  CreateMapTileAt({0, -1});
  CreateMapTileAt({1, 0});
  RevealGroundBesidePrePopulatedTiles();
  _startedUp = true;
}

void TileManager::ResolveTemplates() {
  if (!tileConfigData || !tileResourceConfigData || !pickUpConfigData)
    throw std::logic_error("TileManager needs its tile, tile resource and pick-up configuration");
  if (tileConfigData->Tiles().empty()) throw std::logic_error("TileConfigData lists no tile template");
  // Room kinds come first and objective kinds follow in the same list, so objective tile k sits at
  // Tiles().size() + k. TemplateIndexOf relies on this order.
  for (const std::string& name : tileConfigData->Tiles()) _tileTemplates.push_back(&Engine::Templates::Get(name));
  for (const std::string& name : tileConfigData->ObjectiveTiles())
    _tileTemplates.push_back(&Engine::Templates::Get(name));
  _unbreakableTemplate = &Engine::Templates::Get(tileConfigData->UnbreakableTile());
  _unknownTemplate = &Engine::Templates::Get(tileConfigData->UnknownTile());
  // _depositKinds must stay parallel to TileResources(), because FindDepositKind uses the same
  // index for both. A kind without a template therefore still gets an entry, and it drops pick-ups
  // without showing a deposit.
  for (const TileResourceData& kind : tileResourceConfigData->TileResources()) {
    DepositKind resolved;
    if (!kind.TileResourceTemplate().empty()) resolved.Template = &Engine::Templates::Get(kind.TileResourceTemplate());
    resolved.PickUp = pickUpConfigData->FindPickUpData(kind.PickUpData());
    if (!resolved.PickUp)
      throw std::logic_error(
          fmt::format("Tile resource {0} names an unknown pick-up '{1}'", kind.name, kind.PickUpData()));
    _depositKinds.push_back(resolved);
  }
}

void TileManager::PrewarmPools() {
  std::vector<int32_t> cellsPerKind(_tileTemplates.size(), 0);
  for (IntVec2 cell : _map->Bounds()) {
    TileInfo info;
    if (_map->TryGet(cell, info) && info.CanWalk) ++cellsPerKind[TemplateIndexOf(info.TileType)];
  }
  const size_t roomKinds = tileConfigData->Tiles().size();
  // With prewarmTilesPerKind at 96, a room kind with 40 walkable cells gets 40 clones and one with
  // 500 gets 96. Negative settings count as 0, as the cast to size_t would turn them into huge
  // numbers.
  for (size_t k = 0; k < _tileTemplates.size(); ++k) {
    // Objectives place their tiles after this, so those kinds get a few whatever the map says.
    const int32_t count = k < roomKinds ? std::min(cellsPerKind[k], prewarmTilesPerKind) : prewarmObjectiveTiles;
    _pool.Prewarm(*_tileTemplates[k], static_cast<size_t>(std::max(count, 0)));
  }
  _unknownTilePool.Prewarm(*_unknownTemplate, static_cast<size_t>(std::max(prewarmCovers, 0)));
  _wallPool.Prewarm(*_unbreakableTemplate, static_cast<size_t>(std::max(prewarmWalls, 0)));
  for (const DepositKind& kind : _depositKinds)
    if (kind.Template)
      _tileResourcePool.Prewarm(*kind.Template, static_cast<size_t>(std::max(prewarmDepositsPerKind, 0)));
}

// Every cell digging can reach, and the fog and walls around them, is stored and collides
// without allocating in play.
void TileManager::ReserveCells() {
  IntRect cells = _map->Bounds();
  // Breaking a tile on the map's edge can place a wall one cell outside, and that wall's fog
  // reaches half the visible area further. With an area of 15 by 11 the margin is 15 / 2 + 1 = 8
  // cells.
  cells.Expand(std::max(settings.visibleAreaWidth, settings.visibleAreaHeight) / 2 + 1);
  _activeTiles.Reserve(cells);
  _removed.Reserve(cells);
  _walls.Reserve(cells);
  _unknownTiles.Reserve(cells);
  Engine::Physics::Reserve(cells.Count(), ReservedMovingBodies);
}

void TileManager::ReadPrePopulatedTiles() {
  auto* prePopulated = Engine::SceneManager::FindObjectOfType<PrePopulatedTiles>(true);
  if (!prePopulated) throw std::logic_error("The scene has no PrePopulatedTiles object");
  for (Engine::Transform* child : prePopulated->GetTransform().Children())
    _removed.Add(IntVec2::ToIntVec2(child->Position()));
}

// A pre-opened cell is open air like a dug-out one: the ground beside it shows, and can be
// drilled from it, from the start. Cells above ground beside it stay as the scene built them.
void TileManager::RevealGroundBesidePrePopulatedTiles() {
  auto* prePopulated = Engine::SceneManager::FindObjectOfType<PrePopulatedTiles>(true);
  for (Engine::Transform* child : prePopulated->GetTransform().Children()) {
    const IntVec2 open = IntVec2::ToIntVec2(child->Position());
    // A start cell made live (or a wall) over a pre-opened one is not open air.
    if (IsRevealed(open) || !IsOpen(open)) continue;
    for (IntVec2 offset : IntRot4::Adjacents4) {
      const IntVec2 neighbour = open + offset;
      // Row 0 is the topmost ground. For an open cell at (3, 0) the candidates are (2, 0), (4, 0)
      // and (3, -1), while (3, 1) is passed over. CreateMapTileAt does not check for an occupied
      // cell itself, so the test must come before it.
      if (neighbour.y <= 0 && CanCreateTileAt(neighbour)) CreateMapTileAt(neighbour);
    }
  }
}

// Removes the cover first so that a cell never shows fog and a tile together, and refreshes the
// fog last, when the cell is already live or removed and so gets no new cover.
void TileManager::CreateMapTileAt(IntVec2 position) {
  RemoveUnknownTile(position);
  // A cell outside the generated chunks is rock the generator never carved: it gets a wall
  // like any uncarved cell, or it would be a hole with no collider in the cave's side.
  TileInfo tileInfo;
  if (_map->TryGet(position, tileInfo) && tileInfo.CanWalk)
    Create(BuildCreateInfo(tileInfo, position), position);
  else
    CreateUnbreakableTile(position);
  RefreshInvisibleArea(position);
}

TileManager::TileCreateInfo TileManager::BuildCreateInfo(const TileInfo& tileInfo, IntVec2 position) {
  TileCreateInfo info;
  // The index picks both template and HP: with StartHp 3 and a multiplier of 0.5, index 2 gives 3
  // + 0.5 * 2 = 4. Objective kinds have the highest indices, so without an override they scale
  // from there.
  const int32_t index = TemplateIndexOf(tileInfo.TileType);
  info.TileTemplate = _tileTemplates[static_cast<size_t>(index)];
  // The template's index, not the raw tile type, scales the HP.
  info.Hp = tileInfo.HpOverride
                ? *tileInfo.HpOverride
                : tileConfigData->StartHp() + _gameplayConfig->TileHpMultiplier() * static_cast<float>(index);
  TileResourceInfo deposit;
  if (!_tileResourceMap->TryGet(position, deposit)) return info;
  const auto& kinds = tileResourceConfigData->TileResources();
  // A bad index costs the tile its deposit but not its place, so the cave stays closed.
  if (deposit.ResourceIndex < 0 || static_cast<size_t>(deposit.ResourceIndex) >= kinds.size()) {
    Engine::Log::Error("Deposit at {0} names tile resource {1}, but only {2} exist", position, deposit.ResourceIndex,
                       kinds.size());
    return info;
  }
  // Points into the configuration's list, and the placement keeps the pointer until the tile
  // breaks, so that list must not change during play.
  info.TileResourceData = &kinds[static_cast<size_t>(deposit.ResourceIndex)];
  info.TileResourceQuantity = deposit.Quantity;
  return info;
}

// With five room kinds, types 1 to 5 give indices 0 to 4 and type 6 wraps to 0. Objective type -1
// gives 5 + 1 - 1 = 5, the first entry after the room kinds, and -2 gives 6. The modulo cannot
// divide by zero because ResolveTemplates throws on an empty list.
int32_t TileManager::TemplateIndexOf(int32_t tileType) {
  const auto count = static_cast<int32_t>(tileConfigData->Tiles().size());
  if (tileType >= 1) return (tileType - 1) % count;
  const auto objectiveKinds = static_cast<int32_t>(tileConfigData->ObjectiveTiles().size());
  if (tileType <= -1 && -tileType <= objectiveKinds) return count - tileType - 1;
  // Rooms write 1 and up, objectives -1 and below; anything else shows the first kind.
  if (!_warnedTileType) Engine::Log::Warning("Walkable cell with tile type {0}; using the first tile kind", tileType);
  // Set after the first bad type, so a map full of them logs a single warning.
  _warnedTileType = true;
  return 0;
}

void TileManager::Create(const TileCreateInfo& tileCreateInfo, IntVec2 position) {
  TileController* tile = _pool.Get(*tileCreateInfo.TileTemplate);
  tile->GetTransform().SetPosition(position.ToVector3());
  tile->Initialize(tileCreateInfo.Hp);
  ActiveTile placement;
  placement.Tile = tile;
  // The handlers capture the cell by value, and their tokens are stored so that Break can detach
  // them before the tile is reused elsewhere.
  placement.BeforeDeadToken = tile->OnBeforeDead().Subscribe([this, position] { OnTileBeforeBroken.Raise(position); });
  placement.DeadToken = tile->OnDead().Subscribe([this, position] { Break(position); });
  if (tileCreateInfo.TileResourceData) {
    // Kind and quantity are recorded apart from the visual, so the pick-ups still drop when
    // AttachDeposit finds no template to show.
    placement.Kind = tileCreateInfo.TileResourceData;
    placement.Quantity = tileCreateInfo.TileResourceQuantity;
    AttachDeposit(placement, *tileCreateInfo.TileResourceData);
  }
  // Stored before the event, so a listener can already fetch the new tile with
  // GetTileControllerAt.
  _activeTiles.Set(position, placement);
  OnTileRevealed.Raise(position);
}

void TileManager::AttachDeposit(ActiveTile& placement, const TileResourceData& kind) {
  const DepositKind* resolved = FindDepositKind(kind);
  if (!resolved || !resolved->Template) return;
  TileResourceController* deposit = _tileResourcePool.Get(*resolved->Template);
  // Keeps the deposit's own placement inside the tile.
  deposit->GetTransform().SetParent(&placement.Tile->Container(), false);
  deposit->Initialize(kind);
  placement.Deposit = deposit;
}

const TileManager::DepositKind* TileManager::FindDepositKind(const TileResourceData& kind) const {
  const int32_t index = tileResourceConfigData->GetIndex(&kind);
  return index < 0 ? nullptr : &_depositKinds[static_cast<size_t>(index)];
}

void TileManager::CreateUnbreakableTile(IntVec2 position) {
  Engine::GameObject* wall = _wallPool.Get(*_unbreakableTemplate);
  wall->GetTransform().SetPosition(position.ToVector3());
  // Being in _removed keeps a live tile from being placed here later, and being in _walls keeps
  // the cell from counting as open. A wall raises no OnTileRevealed.
  _removed.Add(position);
  _walls.Add(position);
}

void TileManager::CreateUnknownTile(IntVec2 position) {
  Engine::GameObject* cover = _unknownTilePool.Get(*_unknownTemplate);
  // With fog switched off the cover is still placed and tracked, merely inactive, so the
  // bookkeeping is the same either way.
  cover->SetActive(settings.unknownTileEnabled);
  cover->GetTransform().SetPosition(position.ToVector3());
  _unknownTiles.Set(position, cover);
}

void TileManager::RemoveUnknownTile(IntVec2 position) {
  Engine::GameObject* cover = UnknownTileAt(position);
  if (!cover) return;
  _unknownTiles.Remove(position);
  _unknownTilePool.Put(cover);
}

void TileManager::RefreshInvisibleArea(IntVec2 origin) {
  const int32_t w = settings.visibleAreaWidth;
  const int32_t h = settings.visibleAreaHeight;
  for (int32_t i = 0; i < h; ++i) {
    for (int32_t j = 0; j < w; ++j) {
      // Centres the area on the origin: 15 by 11 covers 7 cells to either side and 5 up and down.
      // An even width leans left, so 4 covers x - 2 to x + 1.
      const IntVec2 cell{origin.x - w / 2 + j, origin.y - h / 2 + i};
      if (cell.y > 0 || IsRevealed(cell) || IsRemoved(cell) || _unknownTiles.Contains(cell)) continue;
      CreateUnknownTile(cell);
    }
  }
}

bool TileManager::CanCreateTileAt(IntVec2 position) const { return !IsRemoved(position) && !IsRevealed(position); }

void TileManager::Break(IntVec2 position) {
  // Taken as a copy, because the entry is removed below while its tile is still needed.
  ActiveTile placement = *_activeTiles.Find(position);
  // A tile reused for another cell must report only its new cell.
  placement.Tile->OnBeforeDead().Unsubscribe(placement.BeforeDeadToken);
  placement.Tile->OnDead().Unsubscribe(placement.DeadToken);
  ReleaseDeposit(placement, position);
  _activeTiles.Remove(position);
  // Must precede RevealNeighbours, whose fog refresh would otherwise find this cell neither live
  // nor removed and cover it.
  _removed.Add(position);
  // From here the pool may hand this same tile out again for one of the neighbours, which is why
  // its handlers and deposit are detached first.
  _pool.Put(placement.Tile);
  RevealNeighbours(position);
  OnTileBroken.Raise(position);
}

void TileManager::ReleaseDeposit(ActiveTile& placement, IntVec2 position) {
  if (placement.Deposit) {
    // Played while the deposit still hangs in the tile, since the burst uses its world position
    // and detaching below keeps only the local one.
    placement.Deposit->OnBreak();
    // Out of the tile, so a pooled tile never carries an old deposit into its next place.
    placement.Deposit->GetTransform().SetParent(nullptr, false);
    _tileResourcePool.Put(placement.Deposit);
  }
  if (!placement.Kind) return;
  const DepositKind* resolved = FindDepositKind(*placement.Kind);
  if (resolved) _pickUpManager->Create(*resolved->PickUp, position, placement.Quantity);
}

void TileManager::RevealNeighbours(IntVec2 position) {
  const std::span<const IntVec2> offsets = _gameplayConfig->DiagonalTileVisible()
                                               ? std::span<const IntVec2>(IntRot4::Adjacents8)
                                               : std::span<const IntVec2>(IntRot4::Adjacents4);
  for (IntVec2 offset : offsets) {
    const IntVec2 neighbour = position + offset;
    if (!CanCreateTileAt(neighbour)) continue;
    // Cells above ground are sealed with a wall whatever the map says: breaking (2, 0) closes (2,
    // 1) unless that cell was pre-opened. They never wear fog, so there is no cover to remove.
    if (neighbour.y >= 1)
      CreateUnbreakableTile(neighbour);
    else
      CreateMapTileAt(neighbour);
  }
}

void TileManager::RevealMap() {
  // Live, open and walled cells are left as they are, and uncarved ones become walls.
  for (IntVec2 cell : _map->Bounds())
    if (CanCreateTileAt(cell)) CreateMapTileAt(cell);
}

} // namespace Gameplay
