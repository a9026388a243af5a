#pragma once
#include <cstdint>

namespace Engine {

class AudioSource;

// The audio device. Headless runs open none; a missing device or a failed context is no
// error either: the game runs silent, says so once, and every source keeps its state and
// timing (a one-shot stops playing after its clip's length) as if it were heard.
class AudioSystem {
public:
  // deviceName null: the default output. Initialising again first shuts the old device down.
  static void Initialize(bool headless, const char* deviceName = nullptr);
  static void Shutdown();
  static bool Initialized();
  // False when silent.
  static bool HasDevice();

  // Device plumbing for clips and sources. The generation changes with every device opened,
  // so ids from an earlier device are recognised as stale.
  static uint64_t Generation();
  static unsigned CreateBuffer();
  static void ReleaseBuffer(unsigned buffer);
  static void Track(AudioSource& source);
  static void Untrack(AudioSource& source);
  // Re-applies group volumes to every source on the device (after a mixer change).
  static void RefreshGains();
};

} // namespace Engine
