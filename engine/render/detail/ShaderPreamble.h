#pragma once
#include "engine/render/Shader.h"

#include <string>

namespace Engine::Detail {

// The full stage sources: the engine's declarations, then the author's body from line 1.
std::string VertexStage(const ShaderSource& source);
std::string FragmentStage(const ShaderSource& source);

} // namespace Engine::Detail
