#pragma once
#include "engine/render/Material.h"

namespace Engine::Detail {

// Remembers the fixed-function state it last set, so batches only pay for changes.
class GlState {
public:
  void Blend(RenderMode mode);
  // Colour already multiplied by its alpha: alpha-blended and additive sprites alike.
  void BlendPremultiplied();
  void Cull(CullMode cull);
  void DepthTest(bool on);
  void DepthWrite(bool on);
  void Scissor(bool on);
  // Forget everything (after code outside this class touched GL state).
  void Invalidate();

private:
  int _blend = -1;
  int _cull = -1;
  int _depthTest = -1;
  int _depthWrite = -1;
  int _scissor = -1;
};

} // namespace Engine::Detail
