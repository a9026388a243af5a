/*
 * Keeps renderers, slot addresses and cull entries in three parallel arrays, where one index means
 * the same renderer. Add appends and Remove fills the gap with the last element, so the order can
 * change. A moved transform or a call to Forget only clears Known; the box is recomputed when
 * Entry is next asked for it.
 */
#include "engine/render/detail/MeshRendererList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace Engine::Detail {
namespace {
// Other enabled renderers on the object still need its moves.
bool OthersListen(const GameObject& object, const MeshRenderer* leaving) {
  for (const auto& c : object.Components())
    if (auto* r = dynamic_cast<const MeshRenderer*>(c.get()); r && r != leaving && r->ListSlot() >= 0) return true;
  return false;
}
} // namespace

void MeshRendererList::Add(MeshRenderer* renderer, int& slot) {
  if (slot >= 0) return;
  slot = int(_items.size());
  _items.push_back(renderer);
  // Remove renumbers a moved renderer through this address, so the int must stay where it is while
  // listed.
  _slots.push_back(&slot);
  _entries.push_back({{}, {}, &renderer->GetGameObject()});
  renderer->GetTransform().AddListener(this);
}

void MeshRendererList::Remove(int& slot) {
  if (slot < 0) return;
  const size_t i = size_t(slot);
  MeshRenderer* leaving = _items[i];
  // Removing slot 0 of three moves element 2 there and sets its owner's slot to 0. If the last
  // element itself leaves, it is copied onto itself, and slot gets its -1 only after that.
  _items[i] = _items.back();
  _slots[i] = _slots.back();
  _entries[i] = _entries.back();
  *_slots[i] = slot;
  _items.pop_back();
  _slots.pop_back();
  _entries.pop_back();
  slot = -1;
  if (!OthersListen(leaving->GetGameObject(), leaving)) leaving->GetTransform().RemoveListener(this);
}

void MeshRendererList::Forget(int slot) {
  if (slot >= 0) _entries[size_t(slot)].Known = false;
}

void MeshRendererList::OnTransformChanged(Transform& transform) {
  // One object can hold several renderers, and each has its own box. Those not in the list have a
  // negative slot, which Forget ignores.
  for (const auto& c : transform.GetGameObject().Components())
    if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) Forget(r->ListSlot());
}

void MeshRendererList::Refresh(size_t i) {
  CullEntry& e = _entries[i];
  const MeshRenderer& r = *_items[i];
  e.MeshData = r.GetMesh().get();
  // Reading the matrix leaves the transform clean, so its next move is heard.
  const Bounds world = r.WorldBounds();
  e.Center = world.Center();
  e.Extents = world.Extents();
  e.MeshVersion = e.MeshData ? e.MeshData->Version() : 0;
  e.Known = true;
}

MeshRendererList& MeshRenderers() { return Runtime::Current().Part<MeshRendererList>(); }

} // namespace Engine::Detail
