/*
 * Holds the process-wide fallback values that shaders read when a material sets none. Numbers live
 * in one PropertyBlock and textures in a small list searched by property id; the static Shader
 * functions all work on this one state.
 */
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace Engine {
namespace {
struct GlobalState {
  PropertyBlock values;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> textures;
};

// The lighting defaults live here so every shader sees a lit scene before anyone sets them.
GlobalState& State() {
  // Built on first use, so code that runs during static initialization can already set or read
  // globals.
  static GlobalState state = [] {
    GlobalState s;
    // Stored at unit length, with w at 0 because it is a direction and not a position.
    s.values.SetVector("_LightDirection", glm::vec4(glm::normalize(glm::vec3(0.35f, -0.7f, 0.6f)), 0.0f));
    s.values.SetColor("_LightColor", {1.0f, 0.96f, 0.9f, 1.0f});
    s.values.SetColor("_AmbientColor", {0.36f, 0.38f, 0.45f, 1.0f});
    s.values.SetFloat("_RimStrength", 0.3f);
    return s;
  }();
  return state;
}
} // namespace

void Shader::SetGlobalFloat(PropertyId id, float value) { State().values.SetFloat(id, value); }
void Shader::SetGlobalVector(PropertyId id, const glm::vec4& value) { State().values.SetVector(id, value); }
float Shader::GetGlobalFloat(PropertyId id) { return State().values.GetFloat(id); }
glm::vec4 Shader::GetGlobalVector(PropertyId id) { return State().values.GetVector(id); }
const PropertyBlock& Shader::Globals() { return State().values; }

void Shader::SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  auto& all = State().textures;
  for (auto& [key, tex] : all)
    if (key == id.Value()) {
      // Setting an id again replaces its texture and drops the old reference; a null texture keeps
      // the entry, and GlobalTexture then returns null for it.
      tex = std::move(texture);
      return;
    }
  all.emplace_back(id.Value(), std::move(texture));
}

Texture* Shader::GlobalTexture(PropertyId id) {
  for (auto& [key, tex] : State().textures)
    if (key == id.Value()) return tex.get();
  return nullptr;
}

} // namespace Engine
