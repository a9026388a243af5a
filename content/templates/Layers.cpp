/*
 * Finds a physics layer by name or claims the first unnamed one, with the engine's own name table
 * as the only record.
 */
#include "content/templates/Layers.h"

#include "engine/physics/Layers.h"

#include <stdexcept>
#include <string>

namespace Content {
namespace {
// Layers below this stay for the engine's own use.
constexpr int FirstGameLayer = 8;
} // namespace

int EnsureLayer(std::string_view name) {
  // The lookup comes first, so a repeated name gets its old layer back and uses up no second one.
  if (int layer = Engine::Layers::NameToLayer(name); layer >= 0) return layer;
  for (int layer = FirstGameLayer; layer < Engine::Layers::Count; ++layer) {
    if (!Engine::Layers::LayerToName(layer).empty()) continue;
    Engine::Layers::SetName(layer, std::string(name));
    return layer;
  }
  throw std::runtime_error("No free physics layer for \"" + std::string(name) + "\"");
}

} // namespace Content
