#include "lib/config/ShortText.h"

namespace Kiv::Config {
namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view Ellipsis = "…";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void AppendString(std::string_view text, std::string& out, size_t limit) {
  // One byte past the limit is enough to know the text was cut.
  const size_t room = limit + 1 - std::min(out.size(), limit + 1);
  out += Json(std::string(text.substr(0, room))).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Stops once out holds more than limit bytes. Each level writes its bracket before going
// deeper, so the recursion is never deeper than limit however deep the value is.
void AppendJson(const Json& value, std::string& out, size_t limit) {
  if (out.size() > limit) return;
  if (value.is_array()) {
    out += '[';
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
      if (it != value.begin()) out += ',';
      AppendJson(*it, out, limit);
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
      if (it != value.begin()) out += ',';
      AppendString(it.key(), out, limit);
      out += ':';
      AppendJson(it.value(), out, limit);
    }
    out += '}';
  } else if (value.is_string()) {
    AppendString(value.get_ref<const std::string&>(), out, limit);
  } else {
    out += value.dump();
  }
}
} // namespace

std::string ShortText(std::string_view text, size_t maxLength) {
  if (text.size() <= maxLength) return std::string(text);
  size_t cut = maxLength;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  std::string out(text.substr(0, cut));
  out += Ellipsis;
  return out;
}

std::string ShortJson(const Json& value, size_t maxLength) {
  std::string out;
  AppendJson(value, out, maxLength);
  return ShortText(out, maxLength);
}

} // namespace Kiv::Config
