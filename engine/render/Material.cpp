/*
 * Combines a shader, property values, textures and render state, and reduces what matters for
 * batching to two keys. Setters store the new value first and then refresh the keys, skipping that
 * work when the shader instances the property. Getters look in the material's own values, then the
 * shader's instanced defaults, then the caller's fallback. The default materials are built on
 * first use and shared, so changing one affects everything that draws with it.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/BatchKeys.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : _name(std::move(name)), _shader(std::move(shader)) {
  // Tests the member because the parameter has already been moved from. Rekey dereferences the
  // shader, so the check has to come first.
  if (!_shader) throw std::invalid_argument("Material '" + _name + "' needs a shader");
  Rekey();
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
    auto p = Create(Shader::Sprite(), "DefaultParticle");
    p->SetFloat("_Roundness", 1.0f);
    p->SetRenderMode(RenderMode::Transparent);
    p->SetCull(CullMode::Off);
    return p;
  }();
  return m;
}

const std::shared_ptr<Material>& Material::DefaultLine() {
  static const std::shared_ptr<Material> m = [] {
    auto p = Create(Shader::Sprite(), "DefaultLine");
    // The particle's state, so the two draw in one call; strips ignore the roundness.
    p->SetFloat("_Roundness", 1.0f);
    p->SetRenderMode(RenderMode::Transparent);
    p->SetCull(CullMode::Off);
    return p;
  }();
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  // Copies the keys along with the state they were made from, so no Rekey is needed; the name
  // takes no part in them. Shader and textures stay shared with the original.
  auto copy = std::make_shared<Material>(*this);
  copy->_name = _name + " (Instance)";
  return copy;
}

// Must run after any change to the shader, mode, cull, textures or a value that is not instanced,
// or the renderer would batch on an old key. The scratch state is shared by all materials, so its
// lists are cleared before refilling and calls must not overlap.
void Material::Rekey() {
  // Reused so that changing a material during play allocates only for a state never seen.
  static Detail::BatchState state;
  state.ShaderId = _shader->Id();
  state.Mode = int(_mode);
  state.Cull = int(_cull);
  state.Uniforms.clear();
  for (const PropertyBlock::Entry& e : _values.Entries())
    if (_shader->InstancedIndex(PropertyId::FromValue(e.Id)) < 0) state.Uniforms.push_back(e);
  // Sorting by id makes the key independent of the order of the setter calls: setting A then B
  // matches B then A.
  std::sort(state.Uniforms.begin(), state.Uniforms.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  state.Textures.clear();
  // Textures count by identity: two separate textures with the same pixels give different keys.
  for (const auto& [id, texture] : _textures) state.Textures.emplace_back(id, texture.get());
  std::sort(state.Textures.begin(), state.Textures.end());
  _batchKey = Detail::BatchKeyOf(state);
  // Done after the exact key is taken, since it overwrites the mode in the scratch state. For
  // Opaque and Transparent both keys describe the same state.
  if (_mode == RenderMode::Additive) state.Mode = int(RenderMode::Transparent);
  _blendGroupKey = Detail::BatchKeyOf(state);
}

void Material::Changed(PropertyId id) {
  if (_shader->InstancedIndex(id) < 0) Rekey();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  if (!shader) throw std::invalid_argument("Material '" + _name + "' needs a shader");
  // The values are kept, but the new shader may instance other properties, which moves values into
  // or out of the key.
  _shader = std::move(shader);
  Rekey();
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
  // Replacing an existing entry keeps each id in the list once. Setting null keeps the entry, so
  // GetTexture returns null while the id still counts in the key.
  auto same = std::find_if(_textures.begin(), _textures.end(), [&](const auto& t) { return t.first == id.Value(); });
  if (same != _textures.end())
    same->second = std::move(texture);
  else
    _textures.emplace_back(id.Value(), std::move(texture));
  Rekey();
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
  // A float is read as the x of a vec4, so the fallback travels in x too.
  return GetVector(id, glm::vec4(fallback, 0.0f, 0.0f, 0.0f)).x;
}

Color Material::GetColor(PropertyId id, const Color& fallback) const { return GetVector(id, fallback); }

void Material::SetRenderMode(RenderMode mode) {
  if (mode == _mode) return;
  _mode = mode;
  Rekey();
}

void Material::SetCull(CullMode cull) {
  if (cull == _cull) return;
  _cull = cull;
  Rekey();
}

} // namespace Engine
