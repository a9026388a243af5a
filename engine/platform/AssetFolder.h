#pragma once
#include <filesystem>

namespace Engine {

/// The folder the game reads its assets from, chosen once per run in this order:
///   1. the folder the runner's --assets names (Override);
///   2. an assets/ folder next to the binary: a packaged or installed build;
///   3. the source tree's assets/ folder: a developer build.
/// The first that exists is used whole: a file missing from it is an error naming that file,
/// never a quiet read from another place.
class AssetFolder {
public:
  /// Uses dir (--assets) and nothing else; it must exist. Forgets an earlier choice.
  static void Override(const std::filesystem::path& dir);
  /// developerTree: place 3, the assets/ folder of the source tree the binary was built from.
  /// The first call chooses and logs the choice in one info line. Throws std::runtime_error
  /// naming every place tried when none of them is a folder.
  static const std::filesystem::path& Path(const std::filesystem::path& developerTree);
};

} // namespace Engine
