#pragma once
#include <string>
#include <vector>

namespace Content {

inline constexpr const char* BootSceneName = "BootScene";

// Registers the game's sounds and every template and scene of the game with the engine.
void RegisterAll();
// The names of the scenes RegisterAll registers, known without registering or starting
// anything (the runner checks --scene against them before the platform opens).
const std::vector<std::string>& SceneNames();

} // namespace Content
