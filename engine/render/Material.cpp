#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {
namespace {
uint32_t g_nextBatchKey = 1;
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : _name(std::move(name)), _shader(std::move(shader)), _batchKey(g_nextBatchKey++) {
  if (!_shader) throw std::invalid_argument("Material '" + _name + "' needs a shader");
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader, std::string name) {
  return std::make_shared<Material>(std::move(shader), std::move(name));
}

const std::shared_ptr<Material>& Material::Default() {
  static const std::shared_ptr<Material> m = Create(Shader::Lit(), "Default");
  return m;
}

const std::shared_ptr<Material>& Material::DefaultParticle() {
  static const std::shared_ptr<Material> m = [] {
    auto p = Create(Shader::Particle(), "DefaultParticle");
    p->SetFloat("_Roundness", 1.0f);
    p->SetRenderMode(RenderMode::Transparent);
    p->SetCull(CullMode::Off);
    return p;
  }();
  return m;
}

const std::shared_ptr<Material>& Material::DefaultLine() {
  static const std::shared_ptr<Material> m = [] {
    auto p = Create(Shader::Line(), "DefaultLine");
    p->SetRenderMode(RenderMode::Transparent);
    p->SetCull(CullMode::Off);
    return p;
  }();
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->_name = _name + " (Instance)";
  return copy;
}

void Material::Diverge() { _batchKey = g_nextBatchKey++; }

void Material::Changed(PropertyId id) {
  if (_shader->InstancedIndex(id) < 0) Diverge();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  if (!shader) throw std::invalid_argument("Material '" + _name + "' needs a shader");
  _shader = std::move(shader);
  Diverge();
}

void Material::SetFloat(PropertyId id, float value) {
  _values.SetFloat(id, value);
  Changed(id);
}

void Material::SetColor(PropertyId id, const Color& value) {
  _values.SetColor(id, value);
  Changed(id);
}

void Material::SetVector(PropertyId id, const glm::vec4& value) {
  _values.SetVector(id, value);
  Changed(id);
}

void Material::SetTextureOffset(PropertyId texture, const glm::vec2& offset) {
  _values.SetTextureOffset(texture, offset);
  Changed(texture.ScaleOffset());
}

void Material::SetTextureScale(PropertyId texture, const glm::vec2& scale) {
  _values.SetTextureScale(texture, scale);
  Changed(texture.ScaleOffset());
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  Diverge();
  for (auto& [key, tex] : _textures)
    if (key == id.Value()) {
      tex = std::move(texture);
      return;
    }
  _textures.emplace_back(id.Value(), std::move(texture));
}

Texture* Material::GetTexture(PropertyId id) const {
  for (const auto& [key, tex] : _textures)
    if (key == id.Value()) return tex.get();
  return nullptr;
}

glm::vec4 Material::GetVector(PropertyId id, const glm::vec4& fallback) const {
  if (const glm::vec4* v = _values.Find(id)) return *v;
  int slot = _shader->InstancedIndex(id);
  return slot >= 0 ? _shader->Instanced()[size_t(slot)].Default : fallback;
}

float Material::GetFloat(PropertyId id, float fallback) const {
  return GetVector(id, glm::vec4(fallback, 0.0f, 0.0f, 0.0f)).x;
}

Color Material::GetColor(PropertyId id, const Color& fallback) const { return GetVector(id, fallback); }

void Material::SetRenderMode(RenderMode mode) {
  if (mode == _mode) return;
  _mode = mode;
  Diverge();
}

void Material::SetCull(CullMode cull) {
  if (cull == _cull) return;
  _cull = cull;
  Diverge();
}

} // namespace Engine
