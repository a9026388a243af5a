#pragma once
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// The built-in meshes, generated once on first use and shared. All are centred on the
// origin and one unit across unless noted.
class Meshes {
public:
  static const std::shared_ptr<Mesh>& Cube();
  // A cube with chamfered edges and corners, so tiles of a grid read as separate blocks.
  static const std::shared_ptr<Mesh>& BevelledBlock();
  static const std::shared_ptr<Mesh>& Sphere();
  // Height 2 along y, radius 0.5.
  static const std::shared_ptr<Mesh>& Capsule();
  // Apex up (+y), base radius 0.5, height 1.
  static const std::shared_ptr<Mesh>& Cone();
  // In the xy plane, facing -z (towards a camera looking along +z).
  static const std::shared_ptr<Mesh>& Quad();

  // Generators for other proportions (not shared).
  static std::shared_ptr<Mesh> MakeBevelledBlock(float bevel);
  static std::shared_ptr<Mesh> MakeSphere(int segments, int rings);
  static std::shared_ptr<Mesh> MakeCapsule(float height, float radius, int segments, int rings);
  static std::shared_ptr<Mesh> MakeCone(int segments);
};

} // namespace Engine
