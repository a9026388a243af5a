/*
 * Gives equal draw states the same small number, so batches can be compared by one integer. A
 * state is hashed, looked up among states with that hash, and stored under a new key if none
 * matches. The table is shared by the whole process and only grows, which keeps issued keys valid.
 */
#include "engine/render/detail/BatchKeys.h"

#include <cstring>
#include <functional>
#include <unordered_map>

namespace Engine::Detail {
namespace {
// Values compare by their bits, so a key never depends on how floats compare.
bool SameBits(const glm::vec4& a, const glm::vec4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Uniforms are compared position by position, hence the need for sorted lists. Textures match by
// id and address, not by content.
bool Equal(const BatchState& a, const BatchState& b) {
  if (a.ShaderId != b.ShaderId || a.Mode != b.Mode || a.Cull != b.Cull || a.Textures != b.Textures ||
      a.Uniforms.size() != b.Uniforms.size())
    return false;
  for (size_t i = 0; i < a.Uniforms.size(); ++i)
    if (a.Uniforms[i].Id != b.Uniforms[i].Id || !SameBits(a.Uniforms[i].Value, b.Uniforms[i].Value)) return false;
  return true;
}

size_t Mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

size_t Hash(const BatchState& s) {
  size_t h = Mix(Mix(Mix(0, s.ShaderId), size_t(s.Mode)), size_t(s.Cull));
  for (const auto& u : s.Uniforms) {
    uint32_t bits[4];
    // Hashes the same bits that SameBits compares, so states that are equal always hash alike.
    std::memcpy(bits, &u.Value, sizeof bits);
    h = Mix(h, size_t(u.Id));
    for (uint32_t b : bits) h = Mix(h, b);
  }
  for (const auto& [id, texture] : s.Textures) h = Mix(Mix(h, size_t(id)), std::hash<const void*>()(texture));
  return h;
}

struct Registry {
  std::vector<BatchState> States; // key - 1
  std::unordered_multimap<size_t, uint32_t> ByHash;
};

Registry& Keys() {
  static Registry registry;
  return registry;
}
} // namespace

uint32_t BatchKeyOf(const BatchState& state) {
  Registry& r = Keys();
  const size_t hash = Hash(state);
  auto [first, last] = r.ByHash.equal_range(hash);
  // Different states can share a hash, so a full comparison decides.
  for (auto it = first; it != last; ++it)
    if (Equal(r.States[it->second - 1], state)) return it->second;
  r.States.push_back(state);
  // Taken after the push, so the first state gets key 1 and sits at index 0.
  const auto key = uint32_t(r.States.size());
  r.ByHash.emplace(hash, key);
  return key;
}

} // namespace Engine::Detail
