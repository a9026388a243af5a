#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/detail/CameraView.h"
#include "engine/render/detail/GlState.h"

#include <vector>

namespace Engine {
class Material;
class ParticleSystem;
} // namespace Engine

namespace Engine::Detail {

// Every live particle a camera sees as camera-facing quads: one instanced call per material.
class ParticlePass {
public:
  void Draw(const CameraView& view, GlState& state, RenderStats& stats);
  void Release();

private:
  struct Range {
    const Material* Mat;
    size_t First; // particle index
    size_t Count;
  };
  void Build(const CameraView& view);
  void CreateQuad();

  std::vector<const ParticleSystem*> _systems;
  std::vector<float> _instances;
  std::vector<Range> _ranges;
  uint32_t _vao = 0;
  uint32_t _quad = 0;
  uint32_t _indices = 0;
  uint32_t _instanceBuffer = 0;
};

} // namespace Engine::Detail
