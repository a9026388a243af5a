#pragma once
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel Level;
  std::string Text;
};

// The engine's log: three levels, written to stderr. Tests open a LogCapture to read what
// was logged while it lives (captures nest; the innermost one receives the lines).
// Text often carries player input, file names and file contents, so every line is escaped
// (see Escape) before it is printed or captured: one call is one line and cannot steer the
// terminal.
class Log {
public:
  static void Write(LogLevel level, std::string_view text);
  // Control characters (C0, DEL, C1), the Unicode line and paragraph separators and bytes that
  // are not well-formed UTF-8 become \xNN, one per byte; other UTF-8 passes through.
  static std::string Escape(std::string_view text);

  template <typename... A> static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A> static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Lines below this level are not printed (captures still see every line).
  static void SetPrintLevel(LogLevel level);
};

class LogCapture {
public:
  // echo: also print the lines as usual.
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  bool Contains(LogLevel level, std::string_view part) const;
  int Count(LogLevel level) const;
  void Clear() { _lines.clear(); }

private:
  friend class Log;
  std::vector<LogLine> _lines;
  LogCapture* _outer;
  bool _echo;
};

} // namespace Engine
