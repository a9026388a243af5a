#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;

/// Draws a mesh with one material per sub-mesh while the component is enabled and its object
/// active. Renderers sharing mesh and material draw as one instanced batch; Properties() holds
/// per-instance overrides (for instanced properties such as "_Color" they keep the batch).
// Layers a camera draws are chosen by its culling mask against the object's layer.
class MeshRenderer : public Component {
public:
  /// No mesh (draws nothing), the default material.
  MeshRenderer();
  /// A null material means the default one.
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  /// Leaves the renderer list.
  ~MeshRenderer() override;

  /// The mesh drawn; null draws nothing.
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  /// Replaces the mesh; null draws nothing.
  void SetMesh(std::shared_ptr<Mesh> mesh);

  /// Material slots; slot i draws sub-mesh i.
  size_t MaterialCount() const { return _materials.size(); }
  /// The material in a slot, shared or the renderer's own; null past the last slot.
  const std::shared_ptr<Material>& SharedMaterial(size_t index = 0) const;
  /// Puts a shared material in a slot, adding slots up to it.
  void SetSharedMaterial(std::shared_ptr<Material> material, size_t index = 0);
  /// Replaces every slot with shared materials.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// The renderer's own material instance: cloned from the shared one on first use. Throws
  /// std::out_of_range for an empty or missing slot.
  Material& GetMaterial(size_t index = 0);

  /// Per-instance overrides of material properties.
  PropertyBlock& Properties() { return _properties; }
  /// Per-instance overrides of material properties, read-only.
  const PropertyBlock& Properties() const { return _properties; }

  /// The world box (metres) around the transformed mesh; a point at the object without a mesh.
  Bounds WorldBounds() const;
  /// Enabled renderers, in no particular order.
  static const std::vector<MeshRenderer*>& All();
  /// The renderer's place in All(); -1 while disabled. Renderer use.
  int ListSlot() const { return _slot; }

  /// Joins the renderer list.
  void OnEnable() override;
  /// Leaves the renderer list.
  void OnDisable() override;

private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _ownsMaterial;
  PropertyBlock _properties;
  int _slot = -1;
};

} // namespace Engine
