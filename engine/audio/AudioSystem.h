#pragma once
#include <cstdint>

namespace Engine {

class AudioSource;

/// The audio device. Headless runs open none; a missing device or a failed context is no
/// error either: the game runs silent, says so once, and every source keeps its state and
/// timing (a one-shot stops playing after its clip's length) as if it were heard.
class AudioSystem {
public:
  /// deviceName null: the default output. Initialising again first shuts the old device down.
  static void Initialize(bool headless, const char* deviceName = nullptr);
  /// Closes the device and takes back every source's and clip's device state.
  static void Shutdown();
  /// True between Initialize and Shutdown, device or not.
  static bool Initialized();
  /// False when silent.
  static bool HasDevice();

  /// Device plumbing for clips and sources. The generation changes with every device opened,
  /// so ids from an earlier device are recognised as stale.
  static uint64_t Generation();
  /// A new device buffer id; 0 without a device.
  static unsigned CreateBuffer();
  /// Deletes a buffer of the current device; an unknown id does nothing.
  static void ReleaseBuffer(unsigned buffer);
  /// Sources that hold device state, so a shutdown can take it back.
  static void Track(AudioSource& source);
  /// The source no longer holds device state.
  static void Untrack(AudioSource& source);
  /// Re-applies group volumes to every source on the device (after a mixer change).
  static void RefreshGains();
};

} // namespace Engine
