/*
 * Builds GL programs from vertex and fragment source. CompileProgram compiles the two stages in
 * turn and links them; a failing step logs GL's message, deletes what was created and yields 0,
 * which GL does not use as a shader or program name. The caller owns a returned program.
 */
#include "engine/render/detail/GlProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <vector>

namespace Engine::Gl {
namespace {
std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL reports length 0 when there is no log; the one zeroed char then still makes a terminated,
  // empty string.
  std::vector<char> text(size_t(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint CompileStage(const std::string& name, GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  Log::Error("Shader '{0}' {1} stage does not compile: {2}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}
} // namespace

uint32_t CompileProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
  GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertex);
  // A failed vertex stage skips this one, so testing fs alone covers both failures.
  GLuint fs = vs ? CompileStage(name, GL_FRAGMENT_SHADER, fragment) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  Log::Error("Shader '{0}' does not link: {1}", name, InfoLog(program, true));
  glDeleteProgram(program);
  return 0;
}

} // namespace Engine::Gl
