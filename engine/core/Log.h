#pragma once
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How serious a log line is.
enum class LogLevel { Info, Warning, Error };

/// One captured line.
struct LogLine {
  LogLevel Level;   ///< its level
  std::string Text; ///< the escaped text, without a level prefix or newline
};

/// The engine's log: three levels, written to stderr. Tests open a LogCapture to read what
/// was logged while it lives (captures nest; the innermost one receives the lines).
/// Text often carries player input, file names and file contents, so every line is escaped
/// (see Escape) before it is printed or captured: one call is one line and cannot steer the
/// terminal.
class Log {
public:
  /// Escapes text and prints it (at or above the print level) or hands it to the innermost capture.
  static void Write(LogLevel level, std::string_view text);
  /// Control characters (C0, DEL, C1), the Unicode line and paragraph separators and bytes that
  /// are not well-formed UTF-8 become \xNN, one per byte; other UTF-8 passes through.
  static std::string Escape(std::string_view text);

  /// Formats with fmt ("{0} ... {1}") and writes at Info.
  template <typename... A> static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  /// Formats with fmt and writes at Warning.
  template <typename... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  /// Formats with fmt and writes at Error.
  template <typename... A> static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  /// Lines below this level are not printed (captures still see every line).
  static void SetPrintLevel(LogLevel level);
};

/// Collects the lines logged while it lives (tests); captures nest, the innermost one gets them.
class LogCapture {
public:
  /// echo: also print the lines as usual.
  explicit LogCapture(bool echo = false);
  /// Hands logging back to the outer capture, if any.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The lines so far, in order.
  const std::vector<LogLine>& Lines() const { return _lines; }
  /// True when a line of that level contains part.
  bool Contains(LogLevel level, std::string_view part) const;
  /// Lines of that level.
  int Count(LogLevel level) const;
  /// Forgets the lines so far.
  void Clear() { _lines.clear(); }

private:
  friend class Log;
  std::vector<LogLine> _lines;
  LogCapture* _outer;
  bool _echo;
};

} // namespace Engine
