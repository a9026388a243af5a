#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GlState.h"

namespace Engine::Detail {

// The GL half of mesh drawing: one instanced draw call per batch of a DrawList.
class MeshPass {
public:
  // Opaque or transparent batches of the list.
  void Draw(const DrawList& list, bool transparent, GlState& state, RenderStats& stats);
  void Upload(const DrawList& list);
  void Release();

private:
  void BindInstances(const Shader& layout, size_t firstFloat);
  uint32_t _instanceBuffer = 0;
};

} // namespace Engine::Detail
