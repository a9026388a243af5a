#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

/// Reads the code point at text[pos] and moves pos past it. Malformed bytes read as U+FFFD
/// and advance by one, so a broken string still draws.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

} // namespace Engine
