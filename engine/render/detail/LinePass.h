#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/Ribbon.h"

#include <vector>

namespace Engine {
class Material;
}

namespace Engine::Detail {

// Every line and trail a camera sees, built on the CPU into one vertex buffer and drawn with
// one call per material.
class LinePass {
public:
  void Draw(const CameraView& view, GlState& state, RenderStats& stats);
  void Release();

private:
  struct Source {
    const Material* Mat;
    const void* Owner;
    bool IsTrail;
  };
  struct Range {
    const Material* Mat;
    size_t First;
    size_t Count;
  };
  void Gather(const CameraView& view);
  void Build(const CameraView& view);

  std::vector<Source> _sources;
  std::vector<RibbonPoint> _points;
  std::vector<LineVertex> _vertices;
  std::vector<Range> _ranges;
  uint32_t _vao = 0;
  uint32_t _vbo = 0;
};

} // namespace Engine::Detail
