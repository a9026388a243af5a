/*
 * Manages a framebuffer object with colour and depth-stencil renderbuffers, kept until a different
 * size is asked for. Begin must succeed before there is anything to copy: without a framebuffer
 * BlitToWindow does nothing and Read returns false. A non-zero _framebuffer stands for the whole
 * set, so the three GL names are created and deleted together.
 */
#include "engine/render/detail/FrameTarget.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

namespace Engine::Detail {

bool FrameTarget::Begin(const glm::ivec2& size) {
  if (_framebuffer && size == _size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
  }
  Release();
  // A request of 0x0 becomes 1x1, since attachments without area would leave the framebuffer
  // incomplete.
  _size = glm::max(size, glm::ivec2(1));
  glGenFramebuffers(1, &_framebuffer);
  glGenRenderbuffers(1, &_color);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _size.x, _size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.x, _size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  Log::Error("The frame buffer of {0}x{1} pixels is incomplete; nothing is drawn", _size.x, _size.y);
  Release();
  return false;
}

void FrameTarget::BlitToWindow() const {
  if (!_framebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are the same size, so pixels are copied one to one without filtering.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Undoes the split binding above, so later drawing goes offscreen again and not to the window.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

bool FrameTarget::Read(FrameImage& out) const {
  if (!_framebuffer) return false;
  out.Width = _size.x;
  out.Height = _size.y;
  out.Rgba.resize(size_t(_size.x) * size_t(_size.y) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows arrive bottom first, as GL puts the origin at the lower left.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.Rgba.data());
  return true;
}

void FrameTarget::Release() {
  if (_framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &_framebuffer);
    GLuint buffers[] = {_color, _depth};
    glDeleteRenderbuffers(2, buffers);
  }
  _framebuffer = _color = _depth = 0;
  _size = {0, 0};
}

} // namespace Engine::Detail
