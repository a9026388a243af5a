#pragma once
#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

/// Named numeric properties (floats, colours, vectors, texture scale/offset), each stored as
/// a vec4. Renderers keep one for per-instance overrides; materials keep one for their values.
/// Setting a property that already exists never allocates.
class PropertyBlock {
public:
  /// Stored in x. Setters throw std::invalid_argument for an invalid id.
  void SetFloat(PropertyId id, float value) { Set(id, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }
  /// Stored as RGBA.
  void SetColor(PropertyId id, const Color& value) { Set(id, value); }
  /// Stored as given.
  void SetVector(PropertyId id, const glm::vec4& value) { Set(id, value); }
  /// Texture placement, kept in "<texture>_ST" as (scale.x, scale.y, offset.x, offset.y);
  /// offset in UV units (1 = the whole texture).
  void SetTextureOffset(PropertyId texture, const glm::vec2& offset);
  /// Texture repeats across the UV range; kept in "<texture>_ST" beside the offset.
  void SetTextureScale(PropertyId texture, const glm::vec2& scale);

  /// x of the stored value, or fallback when unset.
  float GetFloat(PropertyId id, float fallback = 0.0f) const;
  /// The stored value, or fallback when unset.
  glm::vec4 GetVector(PropertyId id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  /// The stored value, or fallback when unset.
  Color GetColor(PropertyId id, const Color& fallback = Colors::White) const { return GetVector(id, fallback); }
  /// UV units; (0, 0) when unset.
  glm::vec2 GetTextureOffset(PropertyId texture) const;
  /// Repeats; (1, 1) when unset.
  glm::vec2 GetTextureScale(PropertyId texture) const;

  /// True when the property is set here.
  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  /// The stored value, or null when unset.
  const glm::vec4* Find(PropertyId id) const;
  /// Unsets the property.
  void Remove(PropertyId id);
  /// Unsets everything and keeps the buffer.
  void Clear() { _entries.clear(); }
  /// True when nothing is set.
  bool Empty() const { return _entries.empty(); }

  /// One set property.
  struct Entry {
    int Id;          ///< PropertyId::Value() of its name
    glm::vec4 Value; ///< floats in x
  };
  /// The set properties in the order they were first set.
  const std::vector<Entry>& Entries() const { return _entries; }

private:
  void Set(PropertyId id, const glm::vec4& value);
  glm::vec4 ScaleOffset(PropertyId texture) const;

  std::vector<Entry> _entries;
};

} // namespace Engine
