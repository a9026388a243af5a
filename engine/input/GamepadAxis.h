#pragma once
#include <cstdint>

namespace Engine {

/// A gamepad's analogue inputs. Stick axes run from -1 to 1 with y up; triggers from 0 (let go)
/// to 1 (pulled all the way).
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

} // namespace Engine
