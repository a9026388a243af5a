#include "content/templates/hero/HeroLayers.h"

#include "content/templates/tiles/TileLayers.h"
#include "engine/physics/Layers.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Content {
namespace {
constexpr std::string_view HeroLayerName = "Hero";
constexpr std::string_view PickUpLayerName = "PickUp";
constexpr std::string_view DropAreaLayerName = "DropArea";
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

void EnsureHeroLayers() {
  EnsureTileLayers();
  const int hero = HeroLayer();
  const int pickUp = PickUpLayer();
  const int dropArea = DropAreaLayer();
  Engine::Layers::SetCollides(hero, pickUp, false);
  for (int layer = 0; layer < Engine::Layers::Count; ++layer)
    Engine::Layers::SetCollides(dropArea, layer, layer == hero);
}

int HeroLayer() { return EnsureLayer(HeroLayerName); }
int PickUpLayer() { return EnsureLayer(PickUpLayerName); }
int DropAreaLayer() { return EnsureLayer(DropAreaLayerName); }

} // namespace Content
