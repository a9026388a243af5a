#pragma once
#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

namespace Gameplay {

// Progress labels formatted into a buffer of their own, so a refresh during play allocates
// nothing; a text longer than the buffer is cut.
class ProgressText {
public:
  template <class... Args> std::string_view Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return Cut(fmt::format_to_n(_buffer.data(), _buffer.size(), pattern, std::forward<Args>(args)...).size);
  }
  // For a pattern authored in a label ("{0}/{1}").
  template <class... Args> std::string_view FormatAuthored(std::string_view pattern, Args&&... args) {
    return Cut(
        fmt::format_to_n(_buffer.data(), _buffer.size(), fmt::runtime(pattern), std::forward<Args>(args)...).size);
  }

private:
  std::string_view Cut(size_t size) const { return {_buffer.data(), std::min(size, _buffer.size())}; }

  std::array<char, 128> _buffer{};
};

} // namespace Gameplay
