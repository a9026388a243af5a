#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {
namespace {
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
  case LogLevel::Info: return "[info] ";
  case LogLevel::Warning: return "[warning] ";
  case LogLevel::Error: return "[error] ";
  }
  return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
  bool print = level >= g_printLevel;
  if (g_capture) {
    g_capture->_lines.push_back({level, std::string(text)});
    print = print && g_capture->_echo;
  }
  if (print) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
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
