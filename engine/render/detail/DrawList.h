#pragma once
#include "engine/render/detail/CameraView.h"
#include "engine/render/detail/MeshRendererList.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
class PropertyBlock;
class Shader;
} // namespace Engine

namespace Engine::Detail {

// Renderers drawn by one instanced draw call: same mesh, sub-mesh and batch key.
struct MeshBatch {
  Mesh* MeshData = nullptr;
  uint32_t SubMeshIndex = 0;
  Material* Mat = nullptr;                         // any member's material: all share uniforms
  const PropertyBlock* UniformOverrides = nullptr; // a lone renderer overriding uniforms
  size_t FirstFloat = 0;                           // into InstanceData()
  uint32_t Count = 0;
  bool Transparent = false;
};

// The CPU half of mesh drawing: culls the renderers for a camera, groups them into batches
// (opaque first) and writes their instance data. Buffers are reused frame to frame.
class DrawList {
public:
  void Build(const CameraView& view, MeshRendererList& renderers);

  const std::vector<MeshBatch>& Batches() const { return _batches; }
  const std::vector<float>& InstanceData() const { return _instances; }
  int Culled() const { return _culled; }
  int Drawn() const { return _drawn; }

private:
  struct Item {
    uint32_t Queue;
    uint32_t ShaderId;
    uint32_t BatchKey;
    uint32_t MeshId;
    uint32_t SubMeshIndex;
    uint32_t Owner; // non-zero for a renderer that needs a batch of its own
    MeshRenderer* Renderer;
    Material* Mat;
  };
  void Gather(const CameraView& view, MeshRendererList& renderers);
  void AddItems(MeshRenderer& r, uint32_t owner);
  static bool SameBatch(const Item& a, const Item& b);
  void WriteInstance(const Item& item);
  void WarnOnce(const Material& m);

  std::vector<Item> _items;
  std::vector<MeshBatch> _batches;
  std::vector<float> _instances;
  std::vector<uint32_t> _warned;
  int _culled = 0;
  int _drawn = 0;
};

} // namespace Engine::Detail
