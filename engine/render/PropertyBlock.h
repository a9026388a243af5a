#pragma once
#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Named numeric properties (floats, colours, vectors, texture scale/offset), each stored as
// a vec4. Renderers keep one for per-instance overrides; materials keep one for their values.
// Setting a property that already exists never allocates.
class PropertyBlock {
public:
  void SetFloat(PropertyId id, float value) { Set(id, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }
  void SetColor(PropertyId id, const Color& value) { Set(id, value); }
  void SetVector(PropertyId id, const glm::vec4& value) { Set(id, value); }
  // Texture placement, kept in "<texture>_ST" as (scale.x, scale.y, offset.x, offset.y).
  void SetTextureOffset(PropertyId texture, const glm::vec2& offset);
  void SetTextureScale(PropertyId texture, const glm::vec2& scale);

  float GetFloat(PropertyId id, float fallback = 0.0f) const;
  glm::vec4 GetVector(PropertyId id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  Color GetColor(PropertyId id, const Color& fallback = Colors::White) const { return GetVector(id, fallback); }
  glm::vec2 GetTextureOffset(PropertyId texture) const;
  glm::vec2 GetTextureScale(PropertyId texture) const;

  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  const glm::vec4* Find(PropertyId id) const;
  void Remove(PropertyId id);
  void Clear() { _entries.clear(); }
  bool Empty() const { return _entries.empty(); }

  struct Entry {
    int Id;
    glm::vec4 Value;
  };
  const std::vector<Entry>& Entries() const { return _entries; }

private:
  void Set(PropertyId id, const glm::vec4& value);
  glm::vec4 ScaleOffset(PropertyId texture) const;

  std::vector<Entry> _entries;
};

} // namespace Engine
