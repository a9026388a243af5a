/*
 * Checks how log text is escaped so that one message stays one printable line. A table pairs raw
 * input with the text expected in a capture, and a second test sends every byte value through
 * Log::Escape directly.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace {
// Input is a std::string because one case contains a NUL, which would end a plain C string early.
struct EscapeCase {
  const char* Name;
  std::string Input;
  std::string Logged;
};

// Printable, well-formed UTF-8 passes unchanged; control characters, line separators and malformed
// sequences become \xHH for each byte, in upper-case hex. In a sequence cut short by "z", the two
// stray bytes are escaped and the "z" is kept.
const EscapeCase EscapeCases[] = {
    {"plain ASCII", "Saved player.sav", "Saved player.sav"},
    {"newline and carriage return", "a\nb\r\nc", "a\\x0Ab\\x0D\\x0Ac"},
    {"tab, NUL and escape", std::string("t\tn\0e\x1B[2J", 9), "t\\x09n\\x00e\\x1B[2J"},
    {"DEL", "a\x7F", "a\\x7F"},
    {"two-, three- and four-byte UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"C1 control NEL", "a\xC2\x85z", "a\\xC2\\x85z"},
    {"line separator", "a\xE2\x80\xA8z", "a\\xE2\\x80\\xA8z"},
    {"stray continuation byte", "a\x80z", "a\\x80z"},
    {"Latin-1 byte", "caf\xE9!", "caf\\xE9!"},
    {"sequence cut short by ASCII", "\xE2\x82z", "\\xE2\\x82z"},
    {"sequence cut short by the end", "ok\xF0\x9F\x98", "ok\\xF0\\x9F\\x98"},
    {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
    {"overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
    {"surrogate half", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"lead byte never used", "\xFF\xFE", "\\xFF\\xFE"},
};
} // namespace

TEST(LogTest, CapturedAndPrintedLinesAreEscaped) {
  for (const EscapeCase& c : EscapeCases) {
    LogCapture capture;
    // The input goes in as an argument, so it is never read as a format string.
    Log::Warning("{}", c.Input);
    ASSERT_EQ(capture.Lines().size(), 1u) << c.Name;
    EXPECT_EQ(capture.Lines()[0].Text, c.Logged) << c.Name;
  }
}

TEST(LogTest, EscapedTextIsOneLineOfPrintableBytes) {
  std::string everyByte;
  // An int counter, because an unsigned char could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string escaped = Log::Escape(everyByte);
  // Bytes 0x80-0xFF in a row are never well-formed UTF-8, so all of them are escaped too.
  for (unsigned char c : escaped) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);
}
