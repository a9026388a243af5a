#pragma once
#include <filesystem>

namespace Engine {

// The persistent data folder: SDL's pref path for the game unless the runner's --data-dir
// overrides it. Created on first use.
class DataFolder {
public:
  static const std::filesystem::path& Path();
  static void Override(const std::filesystem::path& dir);
};

} // namespace Engine
