#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteAtlas;
}

namespace Content {

// The game's icon atlas, drawn procedurally at start: "coin", the resources "copper", "iron",
// "gold" and "crystal", "gem", "ore", "heart", "shield", "bolt", "drill", "gear", "play",
// "pause", "back", "close", "sound_on", "sound_off", "vibration", "lock", "star", "check", and
// the power-ups' "bomb", "scanner", "teleport". Glyph-like icons (play, pause, back, close, check, sound, vibration,
// lock) are white so images can tint them.
class GameIcons {
public:
  static constexpr std::string_view AtlasName = "UiIcons";
  static constexpr int IconSize = 64;

  // Draws and registers the atlas once; later calls return the same atlas.
  static const std::shared_ptr<Engine::SpriteAtlas>& Ensure();
  static const std::vector<std::string_view>& Names();
};

} // namespace Content
