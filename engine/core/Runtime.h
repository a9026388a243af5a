#pragma once

namespace Engine {

// Engine-wide state in one place: tests and the runner reset it between lives.
class Runtime {
public:
  // Destroys every scene and forgets registrations, routines, time and frame-loop edits.
  static void Reset();
};

} // namespace Engine
