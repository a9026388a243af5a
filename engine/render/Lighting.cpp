/*
 * Keeps the scene light in the shader's global properties: each setter writes one global and its
 * getter reads the same one back, so there is no second copy to keep in step. The property ids are
 * made on first use.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Shader.h"

namespace Engine {
namespace {
const PropertyId& DirectionId() {
  static const PropertyId id("_LightDirection");
  return id;
}
const PropertyId& ColorId() {
  static const PropertyId id("_LightColor");
  return id;
}
const PropertyId& AmbientId() {
  static const PropertyId id("_AmbientColor");
  return id;
}
const PropertyId& RimId() {
  static const PropertyId id("_RimStrength");
  return id;
}
} // namespace

void Lighting::SetDirection(const glm::vec3& direction) {
  // A near-zero vector has no direction to normalise, so the old one stays. Otherwise length is
  // dropped: (0, -2, 0) is stored as (0, -1, 0).
  if (glm::dot(direction, direction) < 1e-12f) return;
  Shader::SetGlobalVector(DirectionId(), glm::vec4(glm::normalize(direction), 0.0f));
}
glm::vec3 Lighting::Direction() { return glm::vec3(Shader::GetGlobalVector(DirectionId())); }
void Lighting::SetColor(const Color& color) { Shader::SetGlobalColor(ColorId(), color); }
Color Lighting::GetColor() { return Shader::GetGlobalVector(ColorId()); }
void Lighting::SetAmbient(const Color& color) { Shader::SetGlobalColor(AmbientId(), color); }
Color Lighting::Ambient() { return Shader::GetGlobalVector(AmbientId()); }
void Lighting::SetRimStrength(float strength) { Shader::SetGlobalFloat(RimId(), strength); }
float Lighting::RimStrength() { return Shader::GetGlobalFloat(RimId()); }

} // namespace Engine
