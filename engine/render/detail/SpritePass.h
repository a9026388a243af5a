#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/detail/CameraView.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/Ribbon.h"

#include <vector>

namespace Engine {
class Material;
}

namespace Engine::Detail {

// Every particle, line and trail a camera sees, built on the CPU into one vertex buffer of
// camera-facing quads and strips and drawn with one call per material state. Alpha-blended and
// additive materials that are otherwise alike share a call: the shader premultiplies, and an
// additive sprite adds its colour and leaves the frame's alpha alone.
class SpritePass {
public:
  void Draw(const CameraView& view, GlState& state, RenderStats& stats);
  void Release();

private:
  enum class Kind { Particles, Line, Trail };
  struct Source {
    const Material* Mat;
    const void* Owner;
    Kind Type;
    uint32_t Order; // within a material state: particles, then lines, then trails, as enabled
  };
  struct Range {
    const Material* Mat;
    size_t First; // vertex
    size_t Count;
  };
  void Gather(const CameraView& view);
  void Build(const CameraView& view);
  void AppendParticles(const Source& s, const CameraView& view);

  std::vector<Source> _sources;
  std::vector<RibbonPoint> _points;
  std::vector<float> _particles;
  std::vector<SpriteVertex> _vertices;
  std::vector<Range> _ranges;
  int _particleCount = 0;
  int _stripVertices = 0;
  uint32_t _vao = 0;
  uint32_t _vbo = 0;
};

} // namespace Engine::Detail
