/*
 * Turns float colours into bytes, rounding to nearest: 0.5 gives 127.5 + 0.5, so 128.
 */
#include "engine/render/Color.h"

namespace Engine {

glm::u8vec4 ToBytes(const Color& c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace Engine
