/*
 * Caches blend, cull, depth and scissor settings and calls GL only when a request differs from the
 * cached value. This holds only while changes to these settings go through this class; after
 * others, Invalidate must run before the next setter.
 */
#include "engine/render/detail/GlState.h"

#include <epoxy/gl.h>

namespace Engine::Detail {
namespace {
// Booleans arrive as 0 or 1, so the initial -1 differs from both and the first request reaches GL.
bool Changed(int& current, int wanted) {
  if (current == wanted) return false;
  current = wanted;
  return true;
}
void Toggle(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }
} // namespace

void GlState::Blend(RenderMode mode) {
  if (!Changed(_blend, int(mode))) return;
  // Opaque leaves the blend function as it was, since it has no effect while blending is off.
  Toggle(GL_BLEND, mode != RenderMode::Opaque);
  // Straight (not premultiplied) alpha; additive adds colour weighted by its alpha.
  if (mode == RenderMode::Transparent)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else if (mode == RenderMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void GlState::BlendPremultiplied() {
  // Shares the _blend slot with Blend, so a switch between the two counts as a change. The number
  // must not equal a RenderMode value, or that switch would be missed.
  constexpr int premultiplied = int(RenderMode::Additive) + 1;
  if (!Changed(_blend, premultiplied)) return;
  Toggle(GL_BLEND, true);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::Cull(CullMode cull) {
  if (!Changed(_cull, int(cull))) return;
  Toggle(GL_CULL_FACE, cull != CullMode::Off);
  if (cull != CullMode::Off) glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

void GlState::DepthTest(bool on) {
  if (Changed(_depthTest, on)) Toggle(GL_DEPTH_TEST, on);
}

void GlState::DepthWrite(bool on) {
  if (Changed(_depthWrite, on)) glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlState::Scissor(bool on) {
  if (Changed(_scissor, on)) Toggle(GL_SCISSOR_TEST, on);
}

void GlState::Invalidate() { _blend = _cull = _depthTest = _depthWrite = _scissor = -1; }

} // namespace Engine::Detail
