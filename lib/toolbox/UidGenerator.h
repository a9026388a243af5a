#pragma once
#include <string>
#include <string_view>

namespace Kiv::Toolbox {

// Short random ids; safe to call from any thread. Not checked for uniqueness.
class UidGenerator {
public:
  static constexpr int BufferLength = 8;
  static constexpr std::string_view AllowedChars = "abcdefghijklmnopqrstuv0123456789";

  // length characters drawn from AllowedChars; empty for a length of 0 or less.
  static std::string GetUid(int length = BufferLength);
};

} // namespace Kiv::Toolbox
