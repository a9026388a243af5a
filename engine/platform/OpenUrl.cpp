/*
 * Passes a link to the system after checking it. OpenUrl asks IsAllowedUrl first, logs a refusal
 * through Printable, and hands accepted links to SDL.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace Engine {
namespace {
constexpr std::string_view AllowedSchemes[] = {"mailto:", "https:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, and only A to Z, so prefixes must be given in lower case.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsPlain(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The unsigned cast keeps bytes from 0x80 up positive where char is signed, so UTF-8 text
  // passes.
  return u > 0x20 && u != 0x7F;
}

// Refused links come from outside: keep control characters out of the log.
std::string Printable(std::string_view url) {
  std::string out(url.substr(0, 200));
  for (char& c : out)
    if (!IsPlain(c)) c = '?';
  return out;
}
} // namespace

bool IsAllowedUrl(std::string_view url) {
  for (char c : url)
    if (!IsPlain(c)) return false;
  for (std::string_view scheme : AllowedSchemes)
    if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

bool OpenUrl(std::string_view url) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("Refused to open URL {0}: only mailto: and https: links are allowed", Printable(url));
    return false;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Warning("Could not open URL {0}: {1}", text, SDL_GetError());
    return false;
  }
  return true;
}

} // namespace Engine
