#pragma once
#include "engine/render/Color.h"

#include <glm/vec2.hpp>

namespace Engine {
class Transform;
}

namespace Kiv::Inputs {

class UIJoystick;

// How the default stick picture looks, in canvas units.
struct JoystickPictureStyle {
  float baseDiameter = 180.0f;
  float knobDiameter = 80.0f;
  float ringWidth = 6.0f;
  glm::vec2 restingAnchor{0.18f, 0.25f}; // where the base waits, as fractions of the parent
  Engine::Color ringColor{1.0f, 1.0f, 1.0f, 0.55f};
  Engine::Color knobColor{1.0f, 1.0f, 1.0f, 0.8f};
};

// A ring and a round knob under parent (a UI rectangle, such as a canvas root), ready to be
// handed to a joystick's SetUIJoystick.
UIJoystick& CreateJoystickPicture(Engine::Transform& parent, const JoystickPictureStyle& style = {});

} // namespace Kiv::Inputs
