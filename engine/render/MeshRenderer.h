#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;

// Draws a mesh with one material per sub-mesh while the component is enabled and its object
// active. Renderers sharing mesh and material draw as one instanced batch; Properties() holds
// per-instance overrides (for instanced properties such as "_Color" they keep the batch).
class MeshRenderer : public Component {
public:
  MeshRenderer();
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  ~MeshRenderer() override;

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  size_t MaterialCount() const { return _materials.size(); }
  const std::shared_ptr<Material>& SharedMaterial(size_t index = 0) const;
  void SetSharedMaterial(std::shared_ptr<Material> material, size_t index = 0);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The renderer's own material instance: cloned from the shared one on first use.
  Material& GetMaterial(size_t index = 0);

  PropertyBlock& Properties() { return _properties; }
  const PropertyBlock& Properties() const { return _properties; }

  // Layers a camera draws are chosen by its culling mask against the object's layer.
  Bounds WorldBounds() const;
  static const std::vector<MeshRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _ownsMaterial;
  PropertyBlock _properties;
  int _slot = -1;
};

} // namespace Engine
