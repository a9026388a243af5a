#pragma once
#include <filesystem>

namespace Engine {

/// The persistent data folder: SDL's pref path for the game unless the runner's --data-dir
/// overrides it. Created on first use.
class DataFolder {
public:
  /// The folder, made when missing. Throws when SDL finds no pref path or it cannot be made.
  static const std::filesystem::path& Path();
  /// Uses dir from now on (--data-dir); made on the next Path().
  static void Override(const std::filesystem::path& dir);
};

} // namespace Engine
