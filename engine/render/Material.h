#pragma once
#include "engine/render/Color.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/PropertyId.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Shader;
class Texture;

/// How a material blends with what is drawn before it.
enum class RenderMode {
  Opaque,      ///< no blending, writes depth; drawn first
  Transparent, ///< alpha blended, after the opaque batches
  Additive     ///< added to what is there, after the opaque batches
};
/// Which triangle faces are not drawn.
enum class CullMode {
  Back,  ///< faces seen from behind
  Front, ///< faces seen from the front
  Off    ///< none: both sides draw
};

/// A shader with property values and render state. Materials that differ only in instanced
/// properties (see Shader) draw in one batch, whether cloned or made apart; a different
/// uniform value, texture or render state makes a batch of its own.
class Material {
public:
  /// Throws std::invalid_argument naming the material for a null shader.
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "Material");

  /// A shared new material; throws as the constructor does.
  static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader, std::string name = "Material");
  /// Lit, white.
  static const std::shared_ptr<Material>& Default();
  /// Round particles, alpha blended.
  static const std::shared_ptr<Material>& DefaultParticle();
  /// Lines and trails, alpha blended.
  static const std::shared_ptr<Material>& DefaultLine();

  /// An independent copy named "<name> (Instance)"; it keeps batching with the original while
  /// the two differ only in instanced properties.
  std::shared_ptr<Material> Clone() const;

  /// For logs and the debug panel.
  const std::string& Name() const { return _name; }
  /// Renames the material.
  void SetName(std::string name) { _name = std::move(name); }
  /// The shader; never null.
  Shader& GetShader() const { return *_shader; }
  /// The shader, shared.
  const std::shared_ptr<Shader>& SharedShader() const { return _shader; }
  /// Throws std::invalid_argument for a null shader.
  void SetShader(std::shared_ptr<Shader> shader);

  /// Sets a property; a value the shader does not instance takes part in the batch key.
  void SetFloat(PropertyId id, float value);
  /// Sets an RGBA property; batching as SetFloat.
  void SetColor(PropertyId id, const Color& value);
  /// Sets a vec4 property; batching as SetFloat.
  void SetVector(PropertyId id, const glm::vec4& value);
  /// A texture's offset in UV units (1 = the whole texture); batching as SetFloat.
  void SetTextureOffset(PropertyId texture, const glm::vec2& offset);
  /// A texture's repeats across the UV range; batching as SetFloat.
  void SetTextureScale(PropertyId texture, const glm::vec2& scale);
  /// Binds a texture to a sampler of that name; the texture takes part in the batch key.
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

  /// Unset properties read the shader's instanced default, then the fallback.
  float GetFloat(PropertyId id, float fallback = 0.0f) const;
  /// As GetFloat, for RGBA.
  Color GetColor(PropertyId id, const Color& fallback = Colors::White) const;
  /// As GetFloat, for vec4.
  glm::vec4 GetVector(PropertyId id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  /// UV units; (0, 0) when unset.
  glm::vec2 GetTextureOffset(PropertyId texture) const { return _values.GetTextureOffset(texture); }
  /// Repeats; (1, 1) when unset.
  glm::vec2 GetTextureScale(PropertyId texture) const { return _values.GetTextureScale(texture); }
  /// The texture set under id, or null.
  Texture* GetTexture(PropertyId id) const;
  /// True when the material sets the value or the texture (a shader default does not count).
  bool HasProperty(PropertyId id) const { return _values.Has(id) || GetTexture(id) != nullptr; }
  /// The numeric values set on the material.
  const PropertyBlock& Values() const { return _values; }

  /// How it blends.
  RenderMode Mode() const { return _mode; }
  /// Takes part in the batch key.
  void SetRenderMode(RenderMode mode);
  /// Which faces are skipped.
  CullMode Cull() const { return _cull; }
  /// Takes part in the batch key.
  void SetCull(CullMode cull);
  /// True for Transparent and Additive: drawn after the opaque batches.
  bool IsTransparent() const { return _mode != RenderMode::Opaque; }

  /// Equal keys mean equal shader, uniform values, textures and render state: the renderer
  /// batches on it.
  uint32_t BatchKey() const { return _batchKey; }
  /// As BatchKey, with Additive counted as Transparent: sprites of both draw together.
  uint32_t BlendGroupKey() const { return _blendGroupKey; }

private:
  void Changed(PropertyId id);
  void Rekey();

  std::string _name;
  std::shared_ptr<Shader> _shader;
  PropertyBlock _values;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> _textures;
  RenderMode _mode = RenderMode::Opaque;
  CullMode _cull = CullMode::Back;
  uint32_t _batchKey = 0;
  uint32_t _blendGroupKey = 0;
};

} // namespace Engine
