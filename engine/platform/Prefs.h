#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings in prefs.json in the data folder.
// Writes go to disk at once (atomically), so a crash loses nothing.
class Prefs {
public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Forget what was read, so the next call reads the file again (tests, data-folder changes).
  static void Reload();
  static std::filesystem::path FilePath();
};

} // namespace Engine
