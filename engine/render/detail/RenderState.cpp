#include "engine/render/detail/RenderState.h"

namespace Engine::Detail {

RenderState& State() {
  // Never destroyed: GL objects must not be deleted after the context is gone at exit.
  static auto* state = new RenderState();
  return *state;
}

} // namespace Engine::Detail
