// Feeds bytes as the text of each saved record's file through the real load path (the file
// store and the save manager), then checks that whatever loaded is written and read back to
// the same record.
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "home/ChapterModel.h"
#include "home/PlayerModel.h"
#include "home/TalentModel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/FileReadWriter.h"
#include "lib/save/SaveManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Kiv::Save::Json;

using MakeModel = std::function<std::shared_ptr<Kiv::Save::ISavable>()>;

struct Record {
  const char* Key;
  MakeModel Make;
};

const Record Records[] = {
    {"player", [] { return std::make_shared<Home::PlayerModel>(); }},
    {"currencies", [] { return std::make_shared<Kiv::Currency::CurrencyModel>(); }},
    {"talents", [] { return std::make_shared<Home::TalentModel>(); }},
    {"chapters", [] { return std::make_shared<Home::ChapterModel>(); }},
};

// A RAM-backed data folder of this process's own keeps file writes off the disk.
const fs::path& DataDir() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("driller-save-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    Engine::DataFolder::Override(d);
    return d;
  }();
  return dir;
}

void WriteRaw(const fs::path& path, const uint8_t* data, size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string Text(Kiv::Save::ISavable& model) {
  Json json = Json::object();
  model.Save().WriteJson(json);
  return json.dump();
}

// Registers a fresh model under key with a manager of its own and returns what it holds.
std::string LoadText(const Record& record, bool* loaded) {
  Kiv::Save::SaveManager manager;
  auto model = record.Make();
  manager.TryLoad(
      model, [loaded](bool ok) { *loaded = ok; }, record.Key);
  return Text(*model);
}

[[noreturn]] void Fail(const Record& record, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s: the record changed on write and reload\n  loaded:   %s\n  reloaded: %s\n", record.Key,
               first.c_str(), second.c_str());
  std::abort();
}

void Check(const Record& record, const uint8_t* data, size_t size) {
  fs::remove_all(DataDir() / "Save");
  Kiv::Save::FileReadWriter store(record.Key);
  WriteRaw(store.Path(), data, size);
  bool loaded = false;
  const std::string first = LoadText(record, &loaded);

  // Written through the real store, then loaded by a new model: it must load, and the same.
  store.Save(first);
  bool reloaded = false;
  const std::string second = LoadText(record, &reloaded);
  if (!reloaded || second != first) Fail(record, first, second);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DataDir();
  std::atexit([] { fs::remove_all(DataDir()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Broken input is logged by design; the capture keeps that out of the fuzzer's output.
  Engine::LogCapture quiet;
  for (const Record& record : Records) Check(record, data, size);
  return 0;
}
