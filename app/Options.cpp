#include "app/Options.h"

#include <charconv>
#include <stdexcept>

namespace App {
namespace {
template <typename T> T Number(const std::string& flag, const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < 0)
    throw std::invalid_argument(flag + " expects a non-negative number, got '" + text + "'");
  return value;
}
} // namespace

const char* UsageText() {
  return "usage: driller [options]\n"
         "  --headless         no window, no GL, no audio; fixed 1/60 s frames as fast as possible\n"
         "  --frames N         quit after N frames\n"
         "  --seconds S        quit after S seconds of game time\n"
         "  --seed N           seed the global random generator (reproducible runs)\n"
         "  --data-dir DIR     keep saves and preferences in DIR instead of the user's data folder\n"
         "  --scene NAME       start in scene NAME (BootScene, HomeScene, GameplayScene, WorldScene)\n"
         "  --screenshot FILE  after the last frame (--frames), write it to FILE as PNG\n"
         "  --autoplay         a bot plays through the same input paths as a finger\n"
         "  --help             show this text\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " expects a value");
      return args[++i];
    };
    if (a == "--headless") o.Headless = true;
    else if (a == "--autoplay") o.Autoplay = true;
    else if (a == "--help" || a == "-h") o.Help = true;
    else if (a == "--frames") o.Frames = Number<uint64_t>(a, value());
    else if (a == "--seconds") o.Seconds = Number<double>(a, value());
    else if (a == "--seed") o.Seed = Number<uint64_t>(a, value());
    else if (a == "--data-dir") o.DataDir = value();
    else if (a == "--scene") o.Scene = value();
    else if (a == "--screenshot") o.Screenshot = value();
    else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
  }
  if (!o.Screenshot.empty() && o.Headless) throw std::invalid_argument("--screenshot needs a window; drop --headless");
  return o;
}

} // namespace App
