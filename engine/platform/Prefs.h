#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings in prefs.json in the data folder.
// A write goes to disk at once (atomically, the previous file kept as prefs.json.bak) unless
// the caller holds it back with Write::Later, as a slider does while it is dragged; held
// changes are written by the next Flush or immediate write.
class Prefs {
public:
  enum class Write { Now, Later };

  // Preferences are a few settings; a file far larger is damaged or not ours, and reading it
  // whole would stall start-up. Such a file is kept aside like one that does not parse.
  static constexpr size_t MaxFileBytes = size_t{4} << 20;

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value, Write when = Write::Now);
  static void SetFloat(const std::string& key, float value, Write when = Write::Now);
  static void SetString(const std::string& key, const std::string& value, Write when = Write::Now);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the changes held back with Write::Later, if any. The app calls it when it goes to
  // the background and when it quits; a failed write keeps them held for the next try.
  static void Flush();
  static bool HasUnwrittenChanges();
  // Writes what is held, then forgets what was read, so the next call reads the file again
  // (tests, data-folder changes).
  static void Reload();
  static std::filesystem::path FilePath();
  static std::filesystem::path BackupPath();
};

} // namespace Engine
