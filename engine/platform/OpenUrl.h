#pragma once
#include <string_view>

namespace Engine {

/// Only "mailto:" and "https:" links may leave the game (the scheme in any case), with
/// something after the scheme and no spaces or control characters anywhere.
bool IsAllowedUrl(std::string_view url);

/// Opens the link in the system's mail program or browser. A refused link, or one the system
/// cannot open, logs a warning and returns false.
bool OpenUrl(std::string_view url);

} // namespace Engine
