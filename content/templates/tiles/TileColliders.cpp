/*
 * Puts a tile's root on the tile layer and gives it a box collider with default settings.
 */
#include "content/templates/tiles/TileColliders.h"

#include "content/templates/tiles/TileLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Content {

void AddTileCollider(Engine::GameObject& root) {
  root.SetLayer(TileLayer());
  root.AddComponent<Engine::BoxCollider>();
}

} // namespace Content
