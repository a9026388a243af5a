#include "content/templates/tiles/TileLayers.h"

#include "engine/physics/Layers.h"

#include <stdexcept>
#include <string_view>

namespace Content {
namespace {
constexpr std::string_view TileLayerName = "Tile";
constexpr std::string_view DrillLayerName = "Drill";
// Layers below this stay for the engine's own use.
constexpr int FirstGameLayer = 8;

int EnsureLayer(std::string_view name) {
  if (int layer = Engine::Layers::NameToLayer(name); layer >= 0) return layer;
  for (int layer = FirstGameLayer; layer < Engine::Layers::Count; ++layer) {
    if (!Engine::Layers::LayerToName(layer).empty()) continue;
    Engine::Layers::SetName(layer, std::string(name));
    return layer;
  }
  throw std::runtime_error("No free physics layer for \"" + std::string(name) + "\"");
}
} // namespace

void EnsureTileLayers() {
  const int tile = EnsureLayer(TileLayerName);
  const int drill = EnsureLayer(DrillLayerName);
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(drill, layer, layer == tile);
}

int TileLayer() { return EnsureLayer(TileLayerName); }
int DrillLayer() { return EnsureLayer(DrillLayerName); }

} // namespace Content
