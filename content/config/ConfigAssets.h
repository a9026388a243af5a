#pragma once
#include "lib/config/ConfigRegistry.h"

#include <filesystem>

namespace Content {

// Reads every designer file of directory (assets/config/: gameplay, currencies, pickups, cave,
// tiles, hero and camp) into a fresh registry with the names of the templates and stats they refer
// to, and puts it in use once all of it loaded. Throws Kiv::Config::ConfigError naming the file,
// the field and the value on bad data; the registry in use stays as it was. Call before any
// scene starts.
void LoadConfigAssets(const std::filesystem::path& directory);
// The registry in use; throws std::logic_error before the first load.
const Kiv::Config::ConfigRegistry& ConfigAssets();
// config/ in the assets folder in use (Engine::AssetFolder).
std::filesystem::path ConfigDirectory();

} // namespace Content
