#pragma once
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

/// The built-in meshes, generated once on first use and shared. All are centred on the
/// origin and one metre across unless noted.
class Meshes {
public:
  /// A 1 m cube.
  static const std::shared_ptr<Mesh>& Cube();
  /// A cube with chamfered edges and corners, so tiles of a grid read as separate blocks.
  static const std::shared_ptr<Mesh>& BevelledBlock();
  /// A 1 m sphere: 24 segments, 16 rings.
  static const std::shared_ptr<Mesh>& Sphere();
  /// Height 2 m along y, radius 0.5 m.
  static const std::shared_ptr<Mesh>& Capsule();
  /// Apex up (+y), base radius 0.5 m, height 1 m.
  static const std::shared_ptr<Mesh>& Cone();
  /// A 1 m square in the xy plane, facing -z (towards a camera looking along +z).
  static const std::shared_ptr<Mesh>& Quad();

  // Generators for other proportions (not shared).

  /// A 1 m cube with bevel metres cut off every edge (BevelledBlock uses 0.08).
  static std::shared_ptr<Mesh> MakeBevelledBlock(float bevel);
  /// A 1 m sphere of segments around y and rings from pole to pole.
  static std::shared_ptr<Mesh> MakeSphere(int segments, int rings);
  /// A capsule along y: height end to end and radius in metres (a sphere when height < 2 × radius).
  static std::shared_ptr<Mesh> MakeCapsule(float height, float radius, int segments, int rings);
  /// A cone like Cone() with segments around its base.
  static std::shared_ptr<Mesh> MakeCone(int segments);
};

} // namespace Engine
