#include "engine/render/detail/Uniforms.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlState.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Detail {
namespace {
void SetMatrix(const Shader& s, EngineUniform u, const glm::mat4& m) {
  if (int loc = s.Location(u); loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}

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

void ApplyCamera(Shader& shader, const CameraView& view) {
  if (!shader.TakeCamera(view.Stamp)) return;
  SetMatrix(shader, EngineUniform::View, view.View);
  SetMatrix(shader, EngineUniform::Projection, view.Projection);
  SetMatrix(shader, EngineUniform::ViewProjection, view.ViewProjection);
  if (int loc = shader.Location(EngineUniform::CameraPosition); loc >= 0)
    glUniform3f(loc, view.Position.x, view.Position.y, view.Position.z);
  if (int loc = shader.Location(EngineUniform::Time); loc >= 0) glUniform1f(loc, float(Time::TimeSinceStart()));
}

void ApplyMaterial(Shader& shader, const Material& material, const PropertyBlock* overrides) {
  for (const Shader::Uniform& u : shader.Uniforms()) {
    if (u.TextureUnit >= 0) {
      TextureFor(u, material).Bind(u.TextureUnit);
      continue;
    }
    const glm::vec4* v = overrides ? overrides->Find(u.Id) : nullptr;
    if (!v) v = material.Values().Find(u.Id);
    if (!v) v = Shader::Globals().Find(u.Id);
    SetValue(u, v ? *v : glm::vec4(0.0f));
  }
}

} // namespace Engine::Detail

namespace Engine::Detail {

bool UseBatchMaterial(const Material& material, const CameraView& view, GlState& state, bool depthWrite) {
  Shader& shader = material.GetShader();
  if (!shader.Use()) return false;
  ApplyCamera(shader, view);
  ApplyMaterial(shader, material, nullptr);
  state.Blend(material.Mode());
  state.Cull(CullMode::Off);
  state.DepthTest(true);
  state.DepthWrite(depthWrite);
  return true;
}

} // namespace Engine::Detail
