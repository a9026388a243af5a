#pragma once
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class GameObject;
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Engine::Detail {

// A renderer's world box as culling last saw it. Kept in one dense array beside the renderer
// list, so culling thousands of still renderers reads these few bytes and nothing else.
struct CullEntry {
  glm::vec3 Center{0.0f};  // of the world box
  glm::vec3 Extents{0.0f}; // half its size
  const GameObject* Object = nullptr;
  const Mesh* MeshData = nullptr; // null: draws nothing
  uint32_t MeshVersion = 0;
  bool Known = false; // World is stale: its transform moved or its mesh changed
};

// The enabled mesh renderers of the current runtime, each with its culling entry. Adding and
// removing are O(1): each renderer keeps its slot. It listens to their transforms, so a box is
// computed again only after its renderer moved.
class MeshRendererList final : public ITransformListener {
public:
  MeshRendererList() = default;
  MeshRendererList(const MeshRendererList&) = delete;
  MeshRendererList& operator=(const MeshRendererList&) = delete;

  void Add(MeshRenderer* renderer, int& slot);
  void Remove(int& slot);
  // The renderer's mesh changed: its box is computed again.
  void Forget(int slot);

  const std::vector<MeshRenderer*>& Items() const { return _items; }
  // The box of the renderer in slot i, brought up to date.
  const CullEntry& Entry(size_t i) {
    CullEntry& e = _entries[i];
    if (!e.Known || (e.MeshData && e.MeshData->Version() != e.MeshVersion)) Refresh(i);
    return e;
  }

  void OnTransformChanged(Transform& transform) override;

private:
  void Refresh(size_t i);

  std::vector<MeshRenderer*> _items;
  std::vector<int*> _slots;
  std::vector<CullEntry> _entries;
};

// The current runtime's list: made on first use and gone with the runtime.
MeshRendererList& MeshRenderers();

} // namespace Engine::Detail
