#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The clip library, by name. Initialize synthesises the built-in sounds: "jetpack_hum" and
// "music_loop" (loops), "drill_hit", "tile_break", "pickup", "drop", "deliver", "shot",
// "hit", "explosion" and "ui_click".
class AudioClips {
public:
  static constexpr int SampleRate = 44100;

  // Synthesises the built-in clips once; later calls do nothing.
  static void Initialize();
  // Adds or replaces a clip under its name.
  static void Add(std::shared_ptr<const AudioClip> clip);
  static bool Has(std::string_view name);
  // Throws std::out_of_range naming the clip when there is none of that name.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();
};

} // namespace Engine
