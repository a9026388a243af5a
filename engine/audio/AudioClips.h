#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The clip library, by name. The engine brings no sounds of its own: the game adds its clips
// (synthesised with Synth, at SampleRate) at start-up and plays them by name.
class AudioClips {
public:
  static constexpr int SampleRate = 44100;

  // Adds or replaces a clip under its name.
  static void Add(std::shared_ptr<const AudioClip> clip);
  static bool Has(std::string_view name);
  // Throws std::out_of_range naming the clip when there is none of that name.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();
};

} // namespace Engine
