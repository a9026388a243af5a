/*
 * Keeps the layer names and the collision matrix in one table built on first use. Lookups by
 * number answer an out-of-range layer with an empty name, false or 0, while the setters check
 * their layers and throw before changing anything. Matrix changes raise a version number that
 * PhysicsWorld compares at each step to drop pairs that may no longer meet.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace Engine {
namespace {
struct LayerTable {
  std::array<std::string, Layers::Count> Names;
  std::array<LayerMask, Layers::Count> Matrix;
  uint64_t Version = 0;

  LayerTable() { Reset(); }
  // Raises Version rather than zeroing it, so a later reset also counts as a change.
  void Reset() {
    for (auto& n : Names) n.clear();
    Names[Layers::Default] = "Default";
    Matrix.fill(AllLayers);
    ++Version;
  }
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

void CheckLayer(int layer) {
  if (!Layers::IsValid(layer)) throw std::out_of_range(fmt::format("Layer {0} is outside 0..31", layer));
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Table().Names;
  for (int i = 0; i < Count; ++i)
    if (names[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string none;
  return IsValid(layer) ? Table().Names[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
  CheckLayer(layer);
  // An empty name gives -1 here, so several layers may be unnamed; a layer may also be given its
  // own name again.
  int owner = NameToLayer(name);
  if (owner >= 0 && owner != layer)
    throw std::invalid_argument(fmt::format("Layer name \"{0}\" is already used by layer {1}", name, owner));
  Table().Names[layer] = std::move(name);
}

LayerMask Layers::MaskOf(std::string_view name) {
  int layer = NameToLayer(name);
  if (layer < 0) throw std::invalid_argument(fmt::format("Unknown layer \"{0}\"", name));
  return Bit(layer);
}

bool Layers::Collides(int a, int b) { return IsValid(a) && IsValid(b) && (Table().Matrix[a] & Bit(b)) != 0; }

void Layers::SetCollides(int a, int b, bool collide) {
  CheckLayer(a);
  CheckLayer(b);
  auto& m = Table().Matrix;
  if (collide) {
    // Both rows change to keep the matrix symmetric: for layers 3 and 5, row 3 gets bit 5 and row
    // 5 gets bit 3.
    m[a] |= Bit(b);
    m[b] |= Bit(a);
  } else {
    m[a] &= ~Bit(b);
    m[b] &= ~Bit(a);
  }
  ++Table().Version;
}

LayerMask Layers::CollisionMask(int layer) { return IsValid(layer) ? Table().Matrix[layer] : 0; }

uint64_t Layers::MatrixVersion() { return Table().Version; }

void Layers::ResetToDefaults() { Table().Reset(); }

} // namespace Engine
