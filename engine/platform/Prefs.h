#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

/// The key-value preference store: ints, floats and strings in prefs.json in the data folder.
/// A write goes to disk at once (atomically, the previous file kept as prefs.json.bak) unless
/// the caller holds it back with Write::Later, as a slider does while it is dragged; held
/// changes are written by the next Flush or immediate write.
class Prefs {
public:
  /// When a change goes to disk.
  enum class Write {
    Now,  ///< at once, with everything held
    Later ///< held until the next Flush or immediate write
  };

  /// Largest prefs.json read, in bytes (4 MiB); a larger file is kept aside like one that does not parse.
  // Preferences are a few settings; a file far larger is damaged or not ours, and reading it
  // whole would stall start-up.
  static constexpr size_t MaxFileBytes = size_t{4} << 20;

  /// True when key holds a value of any type.
  static bool HasKey(const std::string& key);
  /// The int at key; fallback when missing, not a number or out of int range (a float truncates).
  static int GetInt(const std::string& key, int fallback = 0);
  /// The float at key; fallback when missing, not a number or out of float range.
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  /// The string at key; fallback when missing or not a string.
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  /// Stores an int at key, replacing any value.
  static void SetInt(const std::string& key, int value, Write when = Write::Now);
  /// Stores a float at key, replacing any value.
  static void SetFloat(const std::string& key, float value, Write when = Write::Now);
  /// Stores a string at key, replacing any value.
  static void SetString(const std::string& key, const std::string& value, Write when = Write::Now);
  /// Removes key and writes at once; a missing key writes nothing.
  static void DeleteKey(const std::string& key);
  /// Removes every key and writes at once.
  static void DeleteAll();
  /// Writes the changes held back with Write::Later, if any. The app calls it when it goes to
  /// the background and when it quits; a failed write keeps them held for the next try.
  static void Flush();
  /// True while changes wait to be written (held back, or a write failed).
  static bool HasUnwrittenChanges();
  /// Writes what is held, then forgets what was read, so the next call reads the file again
  /// (tests, data-folder changes).
  static void Reload();
  /// prefs.json in the data folder.
  static std::filesystem::path FilePath();
};

} // namespace Engine
