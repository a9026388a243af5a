/*
 * Keeps shader properties in a small unsorted list that is searched linearly by id. The public
 * setters all end in Set, and the getters in Find. A texture's scale and offset share one vec4
 * under the id from PropertyId::ScaleOffset, so changing one has to carry the other along.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {
const glm::vec4 IdentityScaleOffset(1.0f, 1.0f, 0.0f, 0.0f);
}

void PropertyBlock::Set(PropertyId id, const glm::vec4& value) {
  // Keeps -1 out of the list, so looking up an invalid id finds nothing.
  if (!id.Valid()) throw std::invalid_argument("A shader property needs a name");
  for (Entry& e : _entries)
    if (e.Id == id.Value()) {
      e.Value = value;
      return;
    }
  _entries.push_back({id.Value(), value});
}

// The pointer leads into the vector: adding or removing a property can invalidate it.
const glm::vec4* PropertyBlock::Find(PropertyId id) const {
  for (const Entry& e : _entries)
    if (e.Id == id.Value()) return &e.Value;
  return nullptr;
}

float PropertyBlock::GetFloat(PropertyId id, float fallback) const {
  const glm::vec4* v = Find(id);
  return v ? v->x : fallback;
}

glm::vec4 PropertyBlock::GetVector(PropertyId id, const glm::vec4& fallback) const {
  const glm::vec4* v = Find(id);
  return v ? *v : fallback;
}

void PropertyBlock::Remove(PropertyId id) {
  std::erase_if(_entries, [&](const Entry& e) { return e.Id == id.Value(); });
}

glm::vec4 PropertyBlock::ScaleOffset(PropertyId texture) const {
  return GetVector(texture.ScaleOffset(), IdentityScaleOffset);
}

void PropertyBlock::SetTextureOffset(PropertyId texture, const glm::vec2& offset) {
  // Reads the pair first to keep the scale. Offset (0.5, 0) on an unset texture stores (1, 1, 0.5,
  // 0).
  glm::vec4 st = ScaleOffset(texture);
  Set(texture.ScaleOffset(), {st.x, st.y, offset.x, offset.y});
}

void PropertyBlock::SetTextureScale(PropertyId texture, const glm::vec2& scale) {
  glm::vec4 st = ScaleOffset(texture);
  Set(texture.ScaleOffset(), {scale.x, scale.y, st.z, st.w});
}

glm::vec2 PropertyBlock::GetTextureOffset(PropertyId texture) const {
  glm::vec4 st = ScaleOffset(texture);
  return {st.z, st.w};
}

glm::vec2 PropertyBlock::GetTextureScale(PropertyId texture) const {
  glm::vec4 st = ScaleOffset(texture);
  return {st.x, st.y};
}

} // namespace Engine
