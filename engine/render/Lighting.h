#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace Engine {

/// The scene's one directional light, ambient light and rim strength. They are global shader
/// properties (_LightDirection, _LightColor, _AmbientColor, _RimStrength), so custom shaders
/// read them too.
class Lighting {
public:
  /// The direction the light travels (normalised here); a zero vector is ignored.
  static void SetDirection(const glm::vec3& direction);
  /// The unit direction the light travels.
  static glm::vec3 Direction();
  /// The directional light's colour; channels above 1 brighten.
  static void SetColor(const Color& color);
  /// The directional light's colour.
  static Color GetColor();
  /// Light added to every lit surface regardless of direction.
  static void SetAmbient(const Color& color);
  /// Light added to every lit surface regardless of direction.
  static Color Ambient();
  /// Multiplier on the lit shader's edge glow; 0 turns it off.
  static void SetRimStrength(float strength);
  /// Multiplier on the lit shader's edge glow.
  static float RimStrength();
};

} // namespace Engine
