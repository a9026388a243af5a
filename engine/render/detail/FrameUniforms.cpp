/*
 * Feeds camera, time and lighting to shaders through one uniform buffer. Attach and Upload meet
 * only at the binding point, so programs can be linked before or after the buffer exists. The
 * first Upload creates the buffer, as does the first one after Release.
 */
#include "engine/render/detail/FrameUniforms.h"

#include "engine/core/Time.h"
#include "engine/render/Lighting.h"

#include <epoxy/gl.h>

namespace Engine::Detail {
namespace {
// std140, member for member as the preamble declares the block.
struct Block {
  glm::mat4 View;
  glm::mat4 Projection;
  glm::mat4 ViewProjection;
  glm::vec3 CameraPosition;
  // std140 aligns a vec3 to 16 bytes but gives it only 12; Time fills the last four, so
  // LightDirection needs no padding.
  float Time;
  glm::vec4 LightDirection;
  glm::vec4 LightColor;
  glm::vec4 AmbientColor;
  glm::vec4 RimStrength; // x
};
// Three matrices of 64 bytes, 16 for position and time, and four vec4s of 16 make 272, which
// equals 4 * 64 + 16.
static_assert(sizeof(Block) == 4 * 64 + 16, "std140 layout of DrillerFrame");
} // namespace

void FrameUniforms::Attach(uint32_t program) {
  const GLuint index = glGetUniformBlockIndex(program, "DrillerFrame");
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, Binding);
}

void FrameUniforms::Upload(const CameraView& view) {
  const Block block{view.View,
                    view.Projection,
                    view.ViewProjection,
                    view.Position,
                    float(Time::TimeSinceStart()),
                    glm::vec4(Lighting::Direction(), 0.0f),
                    Lighting::GetColor(),
                    Lighting::Ambient(),
                    glm::vec4(Lighting::RimStrength(), 0.0f, 0.0f, 0.0f)};
  if (_buffer == 0) glGenBuffers(1, &_buffer);
  glBindBuffer(GL_UNIFORM_BUFFER, _buffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, Binding, _buffer);
}

void FrameUniforms::Release() {
  if (_buffer) glDeleteBuffers(1, &_buffer);
  _buffer = 0;
}

} // namespace Engine::Detail
