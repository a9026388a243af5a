#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
  case LogLevel::Info:
    return "[info] ";
  case LogLevel::Warning:
    return "[warning] ";
  case LogLevel::Error:
    return "[error] ";
  }
  return "";
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not one
// (stray continuation bytes, overlong forms, surrogates, code points above U+10FFFF, cut-off
// sequences).
size_t Utf8Length(std::string_view text) {
  auto at = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  const unsigned char c = at(0);
  if (c < 0x80) return 1;
  if (InRange(c, 0xC2, 0xDF)) return InRange(at(1), 0x80, 0xBF) ? 2 : 0;
  if (InRange(c, 0xE0, 0xEF)) {
    const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
    return InRange(at(1), low, high) && InRange(at(2), 0x80, 0xBF) ? 3 : 0;
  }
  if (InRange(c, 0xF0, 0xF4)) {
    const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
    return InRange(at(1), low, high) && InRange(at(2), 0x80, 0xBF) && InRange(at(3), 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// Well-formed characters that still break a line or steer a terminal: C1 controls (NEL among
// them) and the Unicode line and paragraph separators.
bool IsControlSequence(std::string_view seq) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(seq[i]); };
  if (seq.size() == 2) return byte(0) == 0xC2 && byte(1) < 0xA0;
  return seq.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9);
}

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  out += "\\x";
  out += Hex[c >> 4];
  out += Hex[c & 0xF];
}
} // namespace

std::string Log::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = Utf8Length(text.substr(i));
    const std::string_view seq = text.substr(i, n);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (n == 0 || c < 0x20 || c == 0x7F || IsControlSequence(seq)) {
      for (size_t k = 0; k < std::max<size_t>(n, 1); ++k) AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
      i += std::max<size_t>(n, 1);
    } else {
      out += seq;
      i += n;
    }
  }
  return out;
}

void Log::Write(LogLevel level, std::string_view text) {
  bool print = level >= g_printLevel;
  // A line below the print level with no capture open is seen by nobody: skip the escaping.
  if (!print && !g_capture) return;
  const std::string line = Escape(text);
  if (g_capture) {
    g_capture->_lines.push_back({level, line});
    print = print && g_capture->_echo;
  }
  if (print) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }

LogCapture::LogCapture(bool echo) : _outer(g_capture), _echo(echo) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = _outer; }

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
  for (const auto& line : _lines)
    if (line.Level == level && line.Text.find(part) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& line : _lines) n += line.Level == level;
  return n;
}

} // namespace Engine
