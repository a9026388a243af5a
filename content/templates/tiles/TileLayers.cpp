/*
 * Resolves the tile and drill layer numbers by name through EnsureLayer and sets what the drill
 * layer collides with.
 */
#include "content/templates/tiles/TileLayers.h"

#include "content/templates/Layers.h"
#include "engine/physics/Layers.h"

#include <string_view>

namespace Content {
namespace {
constexpr std::string_view TileLayerName = "Tile";
constexpr std::string_view DrillLayerName = "Drill";
} // namespace

void EnsureTileLayers() {
  const int tile = EnsureLayer(TileLayerName);
  const int drill = EnsureLayer(DrillLayerName);
  // Every pair is written, not just the tile one, so drill against drill is switched off too.
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(drill, layer, layer == tile);
}

int TileLayer() { return EnsureLayer(TileLayerName); }
int DrillLayer() { return EnsureLayer(DrillLayerName); }

} // namespace Content
