#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace Engine {

// The scene's one directional light, ambient light and rim strength. They are global shader
// properties (_LightDirection, _LightColor, _AmbientColor, _RimStrength), so custom shaders
// read them too.
class Lighting {
public:
  // The direction the light travels (normalised here).
  static void SetDirection(const glm::vec3& direction);
  static glm::vec3 Direction();
  static void SetColor(const Color& color);
  static Color GetColor();
  static void SetAmbient(const Color& color);
  static Color Ambient();
  static void SetRimStrength(float strength);
  static float RimStrength();
};

} // namespace Engine
