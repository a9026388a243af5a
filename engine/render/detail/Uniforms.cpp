#include "engine/render/detail/Uniforms.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/RenderState.h"

#include <epoxy/gl.h>

namespace Engine::Detail {
namespace {

void SetValue(const Shader::Uniform& u, const glm::vec4& v) {
  switch (u.GlType) {
  case GL_FLOAT:
    glUniform1f(u.Location, v.x);
    break;
  case GL_FLOAT_VEC2:
    glUniform2f(u.Location, v.x, v.y);
    break;
  case GL_FLOAT_VEC3:
    glUniform3f(u.Location, v.x, v.y, v.z);
    break;
  case GL_FLOAT_VEC4:
    glUniform4f(u.Location, v.x, v.y, v.z, v.w);
    break;
  case GL_INT:
  case GL_BOOL:
    glUniform1i(u.Location, int(v.x));
    break;
  default:
    break;
  }
}

Texture& TextureFor(const Shader::Uniform& u, const Material& m) {
  if (Texture* t = m.GetTexture(u.Id)) return *t;
  if (Texture* t = Shader::GlobalTexture(u.Id)) return *t;
  return *Texture::White();
}
} // namespace

void ApplyMaterial(Shader& shader, const Material& material, const PropertyBlock* overrides) {
  // Equal batch keys mean equal values: a program keeps them until another state comes, but
  // only within a frame, as global properties may change between frames. Texture units are
  // shared with the other passes, so textures bind every time.
  const uint64_t stamp = overrides ? 0 : (State().Frames << 32 | material.BatchKey());
  const bool values = shader.TakeMaterial(stamp);
  for (const Shader::Uniform& u : shader.Uniforms()) {
    if (u.TextureUnit >= 0) {
      TextureFor(u, material).Bind(u.TextureUnit);
      continue;
    }
    if (!values) continue;
    const glm::vec4* v = overrides ? overrides->Find(u.Id) : nullptr;
    if (!v) v = material.Values().Find(u.Id);
    if (!v) v = Shader::Globals().Find(u.Id);
    SetValue(u, v ? *v : glm::vec4(0.0f));
  }
}

} // namespace Engine::Detail

namespace Engine::Detail {

bool UseBatchMaterial(const Material& material, GlState& state, bool depthWrite) {
  Shader& shader = material.GetShader();
  if (!shader.Use()) return false;
  ApplyMaterial(shader, material, nullptr);
  state.Blend(material.Mode());
  state.Cull(CullMode::Off);
  state.DepthTest(true);
  state.DepthWrite(depthWrite);
  return true;
}

} // namespace Engine::Detail
