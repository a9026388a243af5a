#pragma once
#include <cstdint>
#include <string>

namespace Engine::Gl {

// The first line of every shader. GLSL 330 core here; a GLES 3.0 port swaps in "300 es".
inline constexpr const char* VersionLine = "#version 330 core\n";

// Compiles and links a program; 0 on failure, with the GL messages in the engine's log.
uint32_t CompileProgram(const std::string& name, const std::string& vertex, const std::string& fragment);

} // namespace Engine::Gl
