#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// One bit per layer; queries take a mask of the layers they see.
using LayerMask = uint32_t;
/// Every layer.
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

/// The 32 physics layers: names, masks, and the collision matrix deciding which layers' bodies
/// touch each other. A game object carries its layer (GameObject::Layer()).
class Layers {
public:
  /// Layers 0..31.
  static constexpr int Count = 32;
  /// The layer new objects get.
  static constexpr int Default = 0;

  /// -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Empty for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  /// Throws std::out_of_range for a layer outside 0..31 and std::invalid_argument for a name
  /// another layer already has.
  static void SetName(int layer, std::string name);

  /// The mask of the named layers; an unknown name throws std::invalid_argument, since a
  /// misspelt layer would otherwise silently drop out of a query.
  template <typename... Names> static LayerMask GetMask(const Names&... names) {
    return (LayerMask{0} | ... | MaskOf(std::string_view(names)));
  }
  /// The bit of one named layer; an unknown name throws std::invalid_argument.
  static LayerMask MaskOf(std::string_view name);
  /// The bit of a layer, 0 outside 0..31.
  static LayerMask Bit(int layer) { return IsValid(layer) ? LayerMask{1} << layer : 0; }
  /// True for 0..31.
  static bool IsValid(int layer) { return layer >= 0 && layer < Count; }

  /// Collision matrix, symmetric, every pair colliding by default; false for out-of-range layers.
  static bool Collides(int a, int b);
  /// Sets both a-b and b-a; throws std::out_of_range for a layer outside 0..31.
  static void SetCollides(int a, int b, bool collide);
  /// The layers a body on layer touches; 0 for an out-of-range layer.
  static LayerMask CollisionMask(int layer);
  /// Bumped on every matrix change, so the world can drop pairs that no longer collide.
  static uint64_t MatrixVersion();

  /// Forgets the names and makes every pair collide again.
  static void ResetToDefaults();
};

} // namespace Engine
