/*
 * Creates the scene's tile manager, fills in its configuration from the registry, and creates
 * marker objects for the cells that start open. The markers are made before the manager.
 */
#include "content/templates/tiles/TileScene.h"

#include "engine/core/GameObject.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/config/ConfigRegistry.h"

namespace Content {

void ConfigureTileManager(Gameplay::TileManager& manager, const Kiv::Config::ConfigRegistry& assets) {
  // The three data sets are held by address, so the registry's assets must outlive the manager.
  manager.tileConfigData = &assets.Get<Gameplay::TileConfigData>("tiles");
  manager.tileResourceConfigData = &assets.Get<Gameplay::TileResourceConfigData>("cave");
  manager.pickUpConfigData = &assets.Get<Gameplay::PickUpConfigData>("pickups");
  manager.settings = assets.Get<Gameplay::TileManagerSettings>("tiles");
}

Gameplay::TileManager& AddTileManager(const Kiv::Config::ConfigRegistry& assets,
                                      std::span<const Gameplay::IntVec2> openCells) {
  auto* prePopulated = Engine::GameObject::Create("PrePopulatedTiles")->AddComponent<Gameplay::PrePopulatedTiles>();
  // A cell is marked by its child's position alone; the children all share one name. An empty span
  // leaves the parent without children.
  for (Gameplay::IntVec2 cell : openCells)
    Engine::GameObject::Create("Open", &prePopulated->GetTransform())->GetTransform().SetPosition(cell.ToVector3());
  auto* manager = Engine::GameObject::Create("TileManager")->AddComponent<Gameplay::TileManager>();
  ConfigureTileManager(*manager, assets);
  return *manager;
}

} // namespace Content
