#pragma once

namespace Engine {
class Template;
}

namespace Content::RunScreens {

// The gameplay scene's screen templates, registered on first use. Each makes one screen of
// the run's frame, with its AutoInjector and, for the joystick, the stick's own binder.

// The stick that steers the hero (world input under the UI) and its picture.
const Engine::Template& Joystick();
// The turret's aiming mark in the middle of the screen.
const Engine::Template& Crosshair();
// The turret's "drag to aim, hold to fire" hint.
const Engine::Template& ProtectHint();

} // namespace Content::RunScreens
