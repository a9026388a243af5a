#include "content/templates/tiles/TileScene.h"

#include "content/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileManager.h"

namespace Content {

Gameplay::TileManager& AddTileManager(const GameConfig& config, std::span<const Gameplay::IntVec2> openCells) {
  auto* prePopulated = Engine::GameObject::Create("PrePopulatedTiles")->AddComponent<Gameplay::PrePopulatedTiles>();
  for (Gameplay::IntVec2 cell : openCells)
    Engine::GameObject::Create("Open", &prePopulated->GetTransform())->GetTransform().SetPosition(cell.ToVector3());
  auto* manager = Engine::GameObject::Create("TileManager")->AddComponent<Gameplay::TileManager>();
  config.ApplyTo(*manager);
  return *manager;
}

} // namespace Content
