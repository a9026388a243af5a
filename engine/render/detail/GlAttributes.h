#pragma once
#include <cstddef>
#include <epoxy/gl.h>

namespace Engine::Gl {

// Vertex attribute locations shared by every shader preamble.
namespace Attr {
constexpr GLuint Position = 0;
constexpr GLuint Normal = 1;
constexpr GLuint UV = 2;
constexpr GLuint Model = 3;       // mesh instances: four columns, 3..6
constexpr GLuint Instanced = 7;   // mesh instances: one per instanced property, 7..14
constexpr GLuint Color = 4;       // sprites: particles, lines and trails
constexpr GLuint SpriteShape = 5; // sprites: roundness, blend
} // namespace Attr

constexpr int MaxInstancedProperties = 8;

inline void VertexFloats(GLuint location, GLint size, GLsizei stride, size_t offset, GLuint divisor = 0) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

inline void VertexBytes(GLuint location, GLint size, GLsizei stride, size_t offset, GLuint divisor = 0) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

} // namespace Engine::Gl
