#pragma once
#include "engine/render/FrameImage.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine::Detail {

// The offscreen framebuffer every frame is drawn into, then copied to the window. It keeps
// the last frame readable for screenshots whatever the window system does with its buffers.
class FrameTarget {
public:
  // (Re)creates it at this size when needed and binds it for drawing.
  bool Begin(const glm::ivec2& size);
  void BlitToWindow() const;
  bool Read(FrameImage& out) const;
  bool HasFrame() const { return _framebuffer != 0; }
  void Release();

private:
  uint32_t _framebuffer = 0;
  uint32_t _color = 0;
  uint32_t _depth = 0;
  glm::ivec2 _size{0};
};

} // namespace Engine::Detail
