#pragma once
#include "engine/render/detail/CameraView.h"

#include <cstdint>

namespace Engine::Detail {

// The uniform block every engine shader declares (DrillerFrame, see ShaderPreamble.cpp): the
// camera, time and lighting, sent once per camera instead of once per program and batch.
class FrameUniforms {
public:
  // The binding point programs read the block from.
  static constexpr uint32_t Binding = 0;
  // Points a freshly linked program's block at Binding; programs without it are left alone.
  static void Attach(uint32_t program);

  // Fills the block for this camera and binds it.
  void Upload(const CameraView& view);
  void Release();

private:
  uint32_t _buffer = 0;
};

} // namespace Engine::Detail
