#pragma once
#include "lib/config/ConfigRegistry.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace Content {

// One designer file (assets/config/<Name>.json) and the reader that fills the registry from it.
struct ConfigFamily {
  std::string_view Name;
  void (*Read)(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);
};
// Every designer file, in load order: a file comes after the files whose assets it names.
extern const std::array<ConfigFamily, 13> ConfigFamilies;

// Reads every designer file of directory (assets/config/, the ConfigFamilies) into a fresh registry with the names of
// the templates and stats they refer to, and puts it in use once all of it loaded. Throws Kiv::Config::ConfigError
// naming the file, the field and the value on bad data; the registry in use stays as it was. Call before any scene
// starts.
void LoadConfigAssets(const std::filesystem::path& directory);
// The registry in use; throws std::logic_error before the first load.
const Kiv::Config::ConfigRegistry& ConfigAssets();
// config/ in the assets folder in use (Engine::AssetFolder).
std::filesystem::path ConfigDirectory();

} // namespace Content
