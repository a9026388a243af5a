#pragma once

namespace Engine {

// Engine-wide state in one place: tests and the runner reset it between lives.
class Runtime {
public:
  // Destroys every scene (persistent one included) and forgets registrations, routines and
  // templates: the end of a run, while the systems the scenes use are still up, so no scene
  // is left for static destructors to tear down after those systems.
  static void Shutdown();
  // Shutdown, then forgets time and frame-loop edits too, and reseeds the random streams from
  // entropy (an unseeded run).
  static void Reset();
};

} // namespace Engine
