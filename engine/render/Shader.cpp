/*
 * Keeps the registry of shaders by name and manages each one's GL program. The constructor only
 * checks the declaration; the program is built on the first Compile or Use, when a GL context must
 * be current. ReadUniforms then lists the material properties the program takes and fixes their
 * texture units. ReleaseGpu returns the shader to its uncompiled state, so the same object can be
 * built again.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/detail/FrameUniforms.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/ShaderPreamble.h"

#include <epoxy/gl.h>
#include <stdexcept>

namespace Engine {
namespace {
// Ids are handed out once and not reused, so a replacement under the same name does not share a
// batch key with its predecessor.
uint32_t g_nextShaderId = 1;

std::vector<std::shared_ptr<Shader>>& Registry() {
  static std::vector<std::shared_ptr<Shader>> shaders;
  return shaders;
}

bool IsEngineUniform(const std::string& name) { return name.starts_with("u_") || name.starts_with("gl_"); }
} // namespace

std::shared_ptr<Shader> Shader::Create(ShaderSource source) {
  // Construction validates and may throw, so it comes before the registry changes: a bad
  // declaration leaves the earlier shader of that name registered. A replaced shader lives on
  // while others hold a pointer to it.
  auto shader = std::make_shared<Shader>(std::move(source));
  auto& all = Registry();
  std::erase_if(all, [&](const std::shared_ptr<Shader>& s) { return s->Name() == shader->Name(); });
  all.push_back(shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  for (const auto& s : Registry())
    if (s->Name() == name) return s;
  return nullptr;
}

Shader::Shader(ShaderSource source) : _source(std::move(source)), _id(g_nextShaderId++) {
  Validate();
  for (const InstancedProperty& p : _source.Instanced) _instancedIds.emplace_back(p.Name);
}

Shader::~Shader() { ReleaseGpu(); }

// Runs before any GL work, so mistakes in a declaration surface at creation. The instanced limit
// keeps the properties within the vertex attributes set aside for them.
void Shader::Validate() const {
  const std::string& n = _source.Name;
  if (n.empty()) throw std::invalid_argument("A shader needs a name");
  if (_source.Vertex.empty() || _source.Fragment.empty())
    throw std::invalid_argument("Shader '" + n + "' needs a vertex and a fragment body");
  if (_source.Input != VertexInput::Mesh && !_source.Instanced.empty())
    throw std::invalid_argument("Shader '" + n + "': only mesh shaders take instanced properties");
  if (_source.Instanced.size() > size_t(Gl::MaxInstancedProperties))
    throw std::invalid_argument("Shader '" + n + "' declares " + std::to_string(_source.Instanced.size()) +
                                " instanced properties; at most " + std::to_string(Gl::MaxInstancedProperties) +
                                " fit");
  for (size_t i = 0; i < _source.Instanced.size(); ++i) {
    const std::string& p = _source.Instanced[i].Name;
    if (p.empty() || IsEngineUniform(p))
      throw std::invalid_argument("Shader '" + n + "': instanced property '" + p +
                                  "' needs a name not starting with u_");
    for (size_t j = 0; j < i; ++j)
      if (_source.Instanced[j].Name == p)
        throw std::invalid_argument("Shader '" + n + "' declares instanced property '" + p + "' twice");
  }
}

int Shader::InstancedIndex(PropertyId id) const {
  for (size_t i = 0; i < _instancedIds.size(); ++i)
    if (_instancedIds[i] == id) return int(i);
  return -1;
}

bool Shader::Compile() {
  // A failure is remembered too, otherwise a broken shader would be recompiled and logged on each
  // use.
  if (_program || _failed) return _program != 0;
  _program = Gl::CompileProgram(_source.Name, Detail::VertexStage(_source), Detail::FragmentStage(_source));
  _failed = _program == 0;
  if (_program) ReadUniforms();
  return _program != 0;
}

void Shader::ReadUniforms() {
  // The program must be current because glUniform1i below writes to whichever program is in use.
  glUseProgram(_program);
  Detail::FrameUniforms::Attach(_program);
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  int units = 0;
  _uniforms.clear();
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, GLuint(i), sizeof(name), &length, &size, &type, name);
    std::string text(name, size_t(length));
    // Members of the frame's block have no location: the block carries them.
    const GLint location = glGetUniformLocation(_program, name);
    // Arrays, block members and engine uniforms are left out, as materials do not set them.
    if (size != 1 || location < 0 || IsEngineUniform(text) || text.find('[') != std::string::npos) continue;
    Uniform u{PropertyId(text), location, type, -1};
    if (type == GL_SAMPLER_2D) {
      // Samplers get units 0, 1, 2 in the order GL lists them. The unit is stored in the program
      // here, so drawing only has to bind textures to it.
      u.TextureUnit = units++;
      glUniform1i(u.Location, u.TextureUnit);
    }
    _uniforms.push_back(u);
  }
  // A fresh program holds no material's values, so the next TakeMaterial must return true.
  _materialStamp = 0;
}

bool Shader::TakeMaterial(uint64_t materialStamp) {
  // Stamps 7, 7, 0, 7 give true, false, true, true: stamp 0 forces an upload and also forgets the
  // 7 before it.
  if (materialStamp != 0 && _materialStamp == materialStamp) return false;
  _materialStamp = materialStamp;
  return true;
}

bool Shader::Use() {
  if (!Compile()) return false;
  glUseProgram(_program);
  return true;
}

void Shader::ReleaseGpu() {
  // Without a living context the GL call is skipped, and only the handle is forgotten.
  if (_program && GpuResource::ContextAlive()) glDeleteProgram(_program);
  _program = 0;
  _failed = false;
  _uniforms.clear();
  _materialStamp = 0;
}

} // namespace Engine
