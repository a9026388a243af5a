#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/detail/GlState.h"

#include <vector>

namespace Engine::Detail {

// Draws a ScreenBatch over the frame: one call per run of quads sharing texture and clip.
class ScreenPass {
public:
  void Draw(const ScreenBatch& batch, const glm::ivec2& screen, GlState& state, RenderStats& stats);
  void Release();

private:
  bool Create();
  void EnsureIndices(size_t quads);

  uint32_t _program = 0;
  uint32_t _vao = 0;
  uint32_t _vbo = 0;
  uint32_t _ebo = 0;
  int _screenSizeLocation = -1;
  size_t _indexedQuads = 0;
  std::vector<uint32_t> _indices;
  bool _failed = false;
};

} // namespace Engine::Detail
