#pragma once

namespace App {

// SIGINT and SIGTERM end a run between frames rather than killing it, so the scenes shut
// down (saves written) and the autoplay summary is printed. A second signal ends the process
// at once, for a run that no longer reaches the end of a frame.
class StopSignal {
public:
  static void Install();
  static bool Received();
};

} // namespace App
