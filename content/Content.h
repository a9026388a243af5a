#pragma once

namespace Content {

inline constexpr const char* BootSceneName = "BootScene";

struct Settings {
  bool Autoplay = false;
};

// Registers every template and scene of the game with the engine.
void RegisterAll(const Settings& settings);

} // namespace Content
