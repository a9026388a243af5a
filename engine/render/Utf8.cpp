/*
 * Decodes one UTF-8 code point per call. The caller must pass a pos inside the text, as the lead
 * byte is read unchecked.
 */
#include "engine/render/Utf8.h"

namespace Engine {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  constexpr char32_t Replacement = 0xFFFD;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead byte's high bits give the number of continuation bytes: 0xC3 means 1, 0xE2 means 2,
  // 0xF0 means 3.
  const size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
  if (extra == 0 || pos + extra >= text.size()) {
    ++pos;
    return Replacement;
  }
  char32_t cp = lead & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const unsigned char c = byte(pos + k);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return Replacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  return cp > 0x10FFFF ? Replacement : cp;
}

} // namespace Engine
