/*
 * Connects a mesh with its material slots and tracks which slots hold a private clone. _materials
 * and _ownsMaterial run in parallel and must keep the same length. A slot starts shared, becomes
 * owned when GetMaterial clones it, and is shared again once a setter replaces it. Enabling and
 * disabling move the renderer in and out of the common list through _slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/detail/MeshRendererList.h"

#include <stdexcept>

namespace Engine {
namespace {
// Enabled ones, for the renderer to walk; kept by the runtime.
Detail::MeshRendererList& List() { return Detail::MeshRenderers(); }
} // namespace

MeshRenderer::MeshRenderer() : MeshRenderer(nullptr, Material::Default()) {}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
  // Only the constructor swaps null for the default material; SetSharedMaterial itself stores null
  // as an empty slot.
  SetSharedMaterial(material ? std::move(material) : Material::Default());
}

MeshRenderer::~MeshRenderer() { List().Remove(_slot); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return List().Items(); }

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  List().Forget(_slot);
}

void MeshRenderer::OnEnable() { List().Add(this, _slot); }
void MeshRenderer::OnDisable() { List().Remove(_slot); }

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial(size_t index) const {
  // The function returns a reference, so the empty result needs storage that outlives the call.
  static const std::shared_ptr<Material> none;
  return index < _materials.size() ? _materials[index] : none;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, size_t index) {
  if (index >= _materials.size()) {
    // Slots in between stay null: setting index 2 when there is one slot gives three, with slot 1
    // empty.
    _materials.resize(index + 1);
    _ownsMaterial.resize(index + 1, false);
  }
  _materials[index] = std::move(material);
  _ownsMaterial[index] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  _ownsMaterial.assign(_materials.size(), false);
}

Material& MeshRenderer::GetMaterial(size_t index) {
  if (index >= _materials.size() || !_materials[index])
    throw std::out_of_range("MeshRenderer on '" + GetGameObject().Name() + "' has no material " +
                            std::to_string(index));
  // Cloned once, so later calls return the same instance and edits add up. The clone replaces the
  // pointer in this slot only; other renderers keep the shared material.
  if (!_ownsMaterial[index]) {
    _materials[index] = _materials[index]->Clone();
    _ownsMaterial[index] = true;
  }
  return *_materials[index];
}

Bounds MeshRenderer::WorldBounds() const {
  if (!_mesh) return {GetTransform().Position(), glm::vec3(0.0f)};
  const glm::mat4& m = GetTransform().LocalToWorldMatrix();
  const Bounds& local = _mesh->LocalBounds();
  // The box of the transformed box: each world axis gathers |m| times the local extents.
  glm::mat3 abs(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
  // Absolute values stop opposite signs from cancelling, so the box encloses every corner. A
  // quarter turn about y takes extents (2, 1, 0.5) to (0.5, 1, 2). The centre is transformed as a
  // point, with w = 1, to include the translation.
  return Bounds::FromCenterExtents(glm::vec3(m * glm::vec4(local.Center(), 1.0f)), abs * local.Extents());
}

} // namespace Engine
