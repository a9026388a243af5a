/*
 * Turns the visible mesh renderers into instanced batches for one camera. Gather culls and emits
 * one item per drawable sub-mesh, a sort brings items with equal keys together, and Build walks
 * them, opening a batch at each key change and appending instance floats. The batches hold raw
 * pointers to meshes, materials and property blocks, so those must outlive their use.
 */
#include "engine/render/detail/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

namespace Engine::Detail {
namespace {
// The field order sets the draw order: opaque before transparent, then by shader to group items of
// one program. SameBatch uses the same key, so items that may merge are always neighbours after
// the sort.
auto SortKey(const auto& i) { return std::tie(i.Queue, i.ShaderId, i.BatchKey, i.MeshId, i.SubMeshIndex, i.Owner); }

// A per-renderer value for a property the shader does not instance needs its own uniforms.
bool OverridesUniforms(const PropertyBlock& block, const Shader& shader) {
  for (const PropertyBlock::Entry& e : block.Entries())
    if (shader.InstancedIndex(PropertyId::FromValue(e.Id)) < 0) return true;
  return false;
}
} // namespace

void DrawList::Build(const CameraView& view, MeshRendererList& renderers) {
  Gather(view, renderers);
  std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return SortKey(a) < SortKey(b); });
  _batches.clear();
  _instances.clear();
  for (size_t i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    if (i == 0 || !SameBatch(_items[i - 1], item)) {
      MeshBatch b;
      b.MeshData = item.Renderer->GetMesh().get();
      b.SubMeshIndex = item.SubMeshIndex;
      b.Mat = item.Mat;
      b.UniformOverrides = item.Owner ? &item.Renderer->Properties() : nullptr;
      // Taken before the batch's first instance is written. With one instanced property an
      // instance is 16 + 4 = 20 floats, so a batch following two such instances starts at 40.
      b.FirstFloat = _instances.size();
      b.Transparent = item.Queue != 0;
      _batches.push_back(b);
    }
    WriteInstance(item);
    ++_batches.back().Count;
  }
}

void DrawList::Gather(const CameraView& view, MeshRendererList& renderers) {
  _items.clear();
  _culled = 0;
  _drawn = 0;
  uint32_t owner = 0;
  const size_t count = renderers.Items().size();
  for (size_t i = 0; i < count; ++i) {
    const CullEntry& e = renderers.Entry(i);
    if (!e.MeshData) continue;
    // The box first: it is in the dense entry, while the layer is on the object.
    if (!view.Sees(e.Center, e.Extents)) {
      ++_culled;
      continue;
    }
    const int layer = e.Object->Layer();
    // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined. Renderers dropped here are not counted as culled.
    if (layer < 0 || layer > 31 || !((view.CullingMask >> layer) & 1u)) continue;
    MeshRenderer& r = *renderers.Items()[i];
    if (r.MaterialCount() == 0) continue;
    ++_drawn;
    // Incremented first so that an owner is never 0, the value for items free to share a batch.
    AddItems(r, ++owner);
  }
}

void DrawList::AddItems(MeshRenderer& r, uint32_t owner) {
  const Mesh& mesh = *r.GetMesh();
  // Sub-meshes without a material slot, and slots beyond the last sub-mesh, are not drawn.
  const size_t count = std::min(mesh.SubMeshes().size(), r.MaterialCount());
  for (size_t s = 0; s < count; ++s) {
    Material* m = r.SharedMaterial(s).get();
    if (!m) continue;
    const Shader& shader = m->GetShader();
    if (shader.Input() != VertexInput::Mesh) {
      WarnOnce(*m);
      continue;
    }
    // A non-zero owner makes the key unique to this renderer, so its uniform overrides cannot
    // reach others.
    _items.push_back({m->IsTransparent() ? 1u : 0u, shader.Id(), m->BatchKey(), mesh.Id(), uint32_t(s),
                      OverridesUniforms(r.Properties(), shader) ? owner : 0u, &r, m});
  }
}

bool DrawList::SameBatch(const Item& a, const Item& b) { return SortKey(a) == SortKey(b); }

void DrawList::WriteInstance(const Item& item) {
  const float* model = glm::value_ptr(item.Renderer->GetTransform().LocalToWorldMatrix());
  _instances.insert(_instances.end(), model, model + 16);
  const Shader& shader = item.Mat->GetShader();
  const PropertyBlock& block = item.Renderer->Properties();
  // Each value comes from the renderer's block, else its own material, else the shader default.
  // Materials in one batch can therefore still differ in instanced values.
  for (size_t i = 0; i < shader.Instanced().size(); ++i) {
    const PropertyId id = shader.InstancedId(i);
    const glm::vec4* v = block.Find(id);
    if (!v) v = item.Mat->Values().Find(id);
    const glm::vec4& value = v ? *v : shader.Instanced()[i].Default;
    _instances.insert(_instances.end(), {value.x, value.y, value.z, value.w});
  }
}

void DrawList::WarnOnce(const Material& m) {
  // Remembered by shader id, so a second material with the same shader is skipped silently.
  if (std::find(_warned.begin(), _warned.end(), m.GetShader().Id()) != _warned.end()) return;
  _warned.push_back(m.GetShader().Id());
  Log::Warning("Material '{0}' uses shader '{1}', which cannot draw meshes; skipped", m.Name(), m.GetShader().Name());
}

} // namespace Engine::Detail
