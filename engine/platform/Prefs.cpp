#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Engine {
namespace {
namespace fs = std::filesystem;
// Keyed by a sorted map, so parsing and lookups stay fast however many keys there are; the
// file's key order carries no meaning.
using Json = nlohmann::json;

struct Store {
  Json Data = Json::object();
  // Where Data came from and goes back to, even if the data folder changes meanwhile.
  fs::path File;
  bool Dirty = false;
};
std::optional<Store> g_store;

fs::path BackupOf(const fs::path& file) {
  fs::path backup = file;
  backup += ".bak";
  return backup;
}

void KeepAside(const fs::path& path, const std::string& reason) {
  try {
    const fs::path aside = MoveAside(path, ".corrupt");
    Log::Error("Preferences file {} is unusable ({}); its bytes are kept in {}", path.string(), reason, aside.string());
  } catch (const FileError& e) {
    Log::Error("Preferences file {} is unusable ({}): {}", path.string(), reason, e.what());
  }
}

// An object read from path; nothing when there is no file. A file that is there but does not
// give an object is kept aside for a bug report instead of being overwritten.
std::optional<Json> ReadCopy(const fs::path& path) {
  std::string reason;
  try {
    RemoveStrayTemporaries(path);
    std::string text;
    if (!ReadRegularFile(path, text, Prefs::MaxFileBytes)) return std::nullopt;
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_object()) return parsed;
    reason = "not a JSON object";
  } catch (const FileError& e) {
    reason = e.what();
  }
  KeepAside(path, reason);
  return std::nullopt;
}

void WriteStore(Store& s) {
  WriteFileKeepingBackup(s.File, BackupOf(s.File), s.Data.dump(), Prefs::MaxFileBytes);
  s.Dirty = false;
}

void TryWrite(Store& s) {
  try {
    WriteStore(s);
  } catch (const std::exception& e) {
    Log::Error("Cannot save preferences: {}", e.what());
  }
}

Store& Loaded() {
  if (g_store) return *g_store;
  Store& s = g_store.emplace();
  s.File = Prefs::FilePath();
  if (auto current = ReadCopy(s.File)) {
    s.Data = std::move(*current);
  } else if (auto backup = ReadCopy(BackupOf(s.File))) {
    s.Data = std::move(*backup);
    Log::Warning("Loaded the previous preferences from {}", BackupOf(s.File).string());
    // Written back at once, so the next launch finds a current file again.
    s.Dirty = true;
    TryWrite(s);
  }
  return s;
}

Json& Data() { return Loaded().Data; }

void Changed(Prefs::Write when) {
  Store& s = Loaded();
  s.Dirty = true;
  if (when == Prefs::Write::Now) TryWrite(s);
}

const Json* Find(const std::string& key) {
  const Json& data = Data();
  auto it = data.find(key);
  return it == data.end() ? nullptr : &*it;
}
} // namespace

std::filesystem::path Prefs::FilePath() { return DataFolder::Path() / "prefs.json"; }

bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

// A hand-edited number out of range gives the fallback rather than an undefined conversion.
int Prefs::GetInt(const std::string& key, int fallback) {
  const Json* v = Find(key);
  if (!v || !v->is_number()) return fallback;
  const double d = v->get<double>();
  return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() ? static_cast<int>(d) : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  const Json* v = Find(key);
  if (!v || !v->is_number()) return fallback;
  const double d = v->get<double>();
  return std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  const Json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value, Write when) {
  Data()[key] = value;
  Changed(when);
}
void Prefs::SetFloat(const std::string& key, float value, Write when) {
  Data()[key] = value;
  Changed(when);
}
void Prefs::SetString(const std::string& key, const std::string& value, Write when) {
  Data()[key] = value;
  Changed(when);
}
void Prefs::DeleteKey(const std::string& key) {
  if (Data().erase(key)) Changed(Write::Now);
}
void Prefs::DeleteAll() {
  Data() = Json::object();
  Changed(Write::Now);
}

void Prefs::Flush() {
  if (g_store && g_store->Dirty) TryWrite(*g_store);
}

bool Prefs::HasUnwrittenChanges() { return g_store && g_store->Dirty; }

void Prefs::Reload() {
  Flush();
  g_store.reset();
}

} // namespace Engine
