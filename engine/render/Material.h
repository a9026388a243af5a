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

enum class RenderMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Front, Off };

// A shader with property values and render state. Materials that differ only in instanced
// properties (see Shader) draw in one batch; any other difference makes a batch of its own.
class Material {
public:
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "Material");

  static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader, std::string name = "Material");
  static const std::shared_ptr<Material>& Default();         // lit, white
  static const std::shared_ptr<Material>& DefaultParticle(); // round particles, alpha blended
  static const std::shared_ptr<Material>& DefaultLine();     // lines and trails, alpha blended

  // An independent copy; it keeps batching with the original until either changes a
  // property that is not instanced.
  std::shared_ptr<Material> Clone() const;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Shader& GetShader() const { return *_shader; }
  const std::shared_ptr<Shader>& SharedShader() const { return _shader; }
  void SetShader(std::shared_ptr<Shader> shader);

  void SetFloat(PropertyId id, float value);
  void SetColor(PropertyId id, const Color& value);
  void SetVector(PropertyId id, const glm::vec4& value);
  void SetTextureOffset(PropertyId texture, const glm::vec2& offset);
  void SetTextureScale(PropertyId texture, const glm::vec2& scale);
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

  // Unset properties read the shader's instanced default, then the fallback.
  float GetFloat(PropertyId id, float fallback = 0.0f) const;
  Color GetColor(PropertyId id, const Color& fallback = Colors::White) const;
  glm::vec4 GetVector(PropertyId id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  glm::vec2 GetTextureOffset(PropertyId texture) const { return _values.GetTextureOffset(texture); }
  glm::vec2 GetTextureScale(PropertyId texture) const { return _values.GetTextureScale(texture); }
  Texture* GetTexture(PropertyId id) const;
  bool HasProperty(PropertyId id) const { return _values.Has(id) || GetTexture(id) != nullptr; }
  const PropertyBlock& Values() const { return _values; }

  RenderMode Mode() const { return _mode; }
  void SetRenderMode(RenderMode mode);
  CullMode Cull() const { return _cull; }
  void SetCull(CullMode cull);
  bool IsTransparent() const { return _mode != RenderMode::Opaque; }

  // Equal keys mean equal uniforms, textures and render state: the renderer batches on it.
  uint32_t BatchKey() const { return _batchKey; }

private:
  void Changed(PropertyId id);
  void Diverge();

  std::string _name;
  std::shared_ptr<Shader> _shader;
  PropertyBlock _values;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> _textures;
  RenderMode _mode = RenderMode::Opaque;
  CullMode _cull = CullMode::Back;
  uint32_t _batchKey;
};

} // namespace Engine
