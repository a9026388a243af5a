#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Kiv::Config {

// How much of an offending value an error message shows.
constexpr size_t MaxShownLength = 60;

// text cut to at most maxLength bytes (never inside a UTF-8 character), with "…" when cut.
std::string ShortText(std::string_view text, size_t maxLength = MaxShownLength);

// value as compact JSON, cut like ShortText. Only the shown part is written, so a huge or
// deeply nested value costs no more than a short one.
std::string ShortJson(const nlohmann::ordered_json& value, size_t maxLength = MaxShownLength);

} // namespace Kiv::Config
