// Feeds bytes as one designer file (each family in turn, the others as shipped) through the
// game's configuration loader: any input loads or throws a ConfigError naming a file.
#include "content/config/ConfigAssets.h"
#include "engine/core/Log.h"
#include "lib/config/ConfigError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

fs::path BaseDir() {
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("driller-config-fuzz-" + std::to_string(::getpid()));
}

// One copy of the shipped files per family, so each input replaces exactly one file.
fs::path FamilyDir(std::string_view family) { return BaseDir() / family; }

void Prepare() {
  const fs::path shipped = fs::path(DRILLER_SOURCE_DIR) / "assets/config";
  fs::remove_all(BaseDir());
  for (const Content::ConfigFamily& family : Content::ConfigFamilies) {
    fs::create_directories(FamilyDir(family.Name));
    for (const auto& entry : fs::directory_iterator(shipped))
      fs::copy_file(entry.path(), FamilyDir(family.Name) / entry.path().filename());
  }
}

[[noreturn]] void Fail(std::string_view family, const char* what, const char* message) {
  std::fprintf(stderr, "%.*s.json: %s: %s\n", static_cast<int>(family.size()), family.data(), what, message);
  std::abort();
}

void Check(std::string_view family, const uint8_t* data, size_t size) {
  const fs::path dir = FamilyDir(family);
  std::ofstream(dir / (std::string(family) + ".json"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    Content::LoadConfigAssets(dir);
  } catch (const Kiv::Config::ConfigError& e) {
    if (std::string_view(e.what()).find(".json") == std::string_view::npos)
      Fail(family, "a configuration error that names no file", e.what());
  } catch (const std::exception& e) {
    Fail(family, "not a configuration error", e.what());
  }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Prepare();
  std::atexit([] { fs::remove_all(BaseDir()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::LogCapture quiet;
  for (const Content::ConfigFamily& family : Content::ConfigFamilies) Check(family.Name, data, size);
  return 0;
}
