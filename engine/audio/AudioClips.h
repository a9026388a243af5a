#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The clip library, by name. The engine brings no sounds of its own: the game adds its clips
/// (synthesised with Synth, at SampleRate) at start-up and plays them by name.
class AudioClips {
public:
  /// Samples per second (Hz) the game's clips are made at.
  static constexpr int SampleRate = 44100;

  /// Adds or replaces a clip under its name.
  static void Add(std::shared_ptr<const AudioClip> clip);
  /// True when a clip of that name was added.
  static bool Has(std::string_view name);
  /// Throws std::out_of_range naming the clip when there is none of that name.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  /// Every clip name.
  static std::vector<std::string> Names();
  /// Forgets every clip.
  static void Clear();
};

} // namespace Engine
