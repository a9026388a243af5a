/*
 * Names the physics layers of the hero, ore and drop pad and sets which of them collide. The
 * accessors ensure their layer themselves, so they work in any order.
 */
#include "content/templates/hero/HeroLayers.h"

#include "content/templates/Layers.h"
#include "content/templates/tiles/TileLayers.h"
#include "engine/physics/Layers.h"

#include <string_view>

namespace Content {
namespace {
constexpr std::string_view HeroLayerName = "Hero";
constexpr std::string_view PickUpLayerName = "PickUp";
constexpr std::string_view DropAreaLayerName = "DropArea";
} // namespace

void EnsureHeroLayers() {
  EnsureTileLayers();
  const int hero = HeroLayer();
  const int pickUp = PickUpLayer();
  const int dropArea = DropAreaLayer();
  Engine::Layers::SetCollides(hero, pickUp, false);
  // Covers every layer, named or not; only the hero's comparison is true, so the pad ignores the
  // rest.
  for (int layer = 0; layer < Engine::Layers::Count; ++layer)
    Engine::Layers::SetCollides(dropArea, layer, layer == hero);
}

int HeroLayer() { return EnsureLayer(HeroLayerName); }
int PickUpLayer() { return EnsureLayer(PickUpLayerName); }
int DropAreaLayer() { return EnsureLayer(DropAreaLayerName); }

} // namespace Content
