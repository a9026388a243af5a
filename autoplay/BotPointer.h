#pragma once

namespace Autoplay {

// A pointer id no finger or mouse uses, so the bot never fights a real player.
inline constexpr int BotPointer = 7;

} // namespace Autoplay
