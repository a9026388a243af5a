/*
 * Resolves the data folder from Override or SDL and keeps it in g_path.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <stdexcept>

namespace Engine {
namespace {
std::filesystem::path g_path;
}

const std::filesystem::path& DataFolder::Path() {
  if (g_path.empty()) {
    char* pref = SDL_GetPrefPath("Kiv", "Driller");
    if (!pref) throw std::runtime_error(std::string("Cannot find a data folder: ") + SDL_GetError());
    g_path = pref;
    SDL_free(pref);
  }
  // Runs on each call, so a folder deleted meanwhile is made again.
  std::filesystem::create_directories(g_path);
  return g_path;
}

void DataFolder::Override(const std::filesystem::path& dir) { g_path = dir; }

} // namespace Engine
