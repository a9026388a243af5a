/*
 * Picks one assets folder and remembers it for later calls. Path runs Choose while nothing is
 * cached and keeps the result in the shared State; Override stores a folder that Choose then
 * prefers, and clears the cache.
 */
#include "engine/platform/AssetFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {
struct State {
  std::filesystem::path overridden;
  std::optional<std::filesystem::path> chosen;
};
State& S() {
  static State s;
  return s;
}

std::filesystem::path BinaryFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir = base;
  SDL_free(base);
  return dir;
}

bool IsFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path count as no folder instead of
  // throwing.
  return !dir.empty() && std::filesystem::is_directory(dir, ec);
}

std::filesystem::path Choose(const std::filesystem::path& developerTree) {
  const auto& overridden = S().overridden;
  if (!overridden.empty()) {
    if (!IsFolder(overridden)) throw std::runtime_error("the assets folder " + overridden.string() + " does not exist");
    Log::Info("Assets from {} (--assets)", overridden.string());
    return overridden;
  }
  const std::filesystem::path binary = BinaryFolder();
  // Without a binary folder this stays empty, since "assets" appended to an empty path would be
  // looked up in the working directory.
  const std::filesystem::path packaged = binary.empty() ? binary : binary / "assets";
  if (IsFolder(packaged)) {
    Log::Info("Assets from {} (next to the binary)", packaged.lexically_normal().string());
    return packaged.lexically_normal();
  }
  if (IsFolder(developerTree)) {
    Log::Info("Assets from {} (the source tree of this developer build)", developerTree.string());
    return developerTree;
  }
  throw std::runtime_error("no assets folder: neither " +
                           (packaged.empty() ? "<binary folder>/assets" : packaged.string()) + " nor " +
                           developerTree.string() + " exists; pass --assets DIR");
}
} // namespace

void AssetFolder::Override(const std::filesystem::path& dir) {
  S().overridden = dir;
  S().chosen.reset();
}

const std::filesystem::path& AssetFolder::Path(const std::filesystem::path& developerTree) {
  auto& s = S();
  // When Choose throws, chosen stays empty and the next call tries again. Once a choice is cached,
  // developerTree is ignored.
  if (!s.chosen) s.chosen = Choose(developerTree);
  return *s.chosen;
}

} // namespace Engine
