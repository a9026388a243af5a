#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {
namespace {
std::optional<nlohmann::ordered_json> g_prefs;

nlohmann::ordered_json& Data() {
  if (g_prefs) return *g_prefs;
  g_prefs = nlohmann::ordered_json::object();
  std::ifstream in(Prefs::FilePath(), std::ios::binary);
  if (!in) return *g_prefs;
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (parsed.is_object()) {
    *g_prefs = std::move(parsed);
  } else {
    // Keep the unreadable bytes for a bug report instead of overwriting them.
    auto aside = Prefs::FilePath();
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(Prefs::FilePath(), aside, ec);
    Log::Error("Preferences file {} does not parse; moved aside to {}", Prefs::FilePath().string(), aside.string());
  }
  return *g_prefs;
}

void Flush() {
  try {
    WriteFileAtomically(Prefs::FilePath(), Data().dump());
  } catch (const std::exception& e) {
    Log::Error("Cannot save preferences: {}", e.what());
  }
}
} // namespace

std::filesystem::path Prefs::FilePath() { return DataFolder::Path() / "prefs.json"; }

bool Prefs::HasKey(const std::string& key) { return Data().contains(key); }

int Prefs::GetInt(const std::string& key, int fallback) {
  auto it = Data().find(key);
  return it != Data().end() && it->is_number() ? it->get<int>() : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto it = Data().find(key);
  return it != Data().end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  auto it = Data().find(key);
  return it != Data().end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
  Data()[key] = value;
  Flush();
}
void Prefs::SetFloat(const std::string& key, float value) {
  Data()[key] = value;
  Flush();
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Data()[key] = value;
  Flush();
}
void Prefs::DeleteKey(const std::string& key) {
  if (Data().erase(key)) Flush();
}
void Prefs::DeleteAll() {
  Data() = nlohmann::ordered_json::object();
  Flush();
}
void Prefs::Reload() { g_prefs.reset(); }

} // namespace Engine
