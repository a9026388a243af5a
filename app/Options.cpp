/*
 * Turns the command line into an Options value, or throws FlagError with a message for the user.
 * ParseOptions walks the arguments once, hands a flag's value to its small checker, and judges
 * combinations of flags only after the walk. Numbers go through ParseWhole. The chapter stays text
 * until ChapterIndex, which the runner calls once the configuration has told how many chapters
 * there are.
 */
#include "app/Options.h"

#include "content/Content.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace App {
namespace {
// Flag values come from the shell: shown escaped, so the error stays one line.
std::string Shown(const std::string& text) { return "'" + Engine::Log::Escape(text) + "'"; }

// True only when the number uses up the whole text: "12abc" stops at the "a", so end falls short.
// from_chars also refuses a leading space or plus sign, a minus for an unsigned T, and a number
// too large for T, which it reports through ec.
template <typename T> bool ParseWhole(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

uint64_t Frames(const std::string& text) {
  uint64_t value = 0;
  // The limit is 31536000 seconds times 60, so 1892160000 passes and 1892160001 does not. Zero
  // passes too, and ends the run before its first frame.
  if (!ParseWhole(text, value) || value > MaxFrames)
    throw FlagError("--frames expects a whole number from 0 to " + std::to_string(MaxFrames) +
                    " (a year at 60 frames a second), got " + Shown(text));
  return value;
}

double Seconds(const std::string& text) {
  // Fractions and exponents are valid here: "1.5" and "1e3" both pass. The message casts
  // MaxSeconds so that it prints 31536000 without decimals.
  double value = 0.0;
  // from_chars reads "nan" and "inf" too; neither is a time the run can reach.
  if (!ParseWhole(text, value) || !std::isfinite(value) || value < 0.0 || value > MaxSeconds)
    throw FlagError("--seconds expects a number of seconds from 0 to " +
                    std::to_string(static_cast<uint64_t>(MaxSeconds)) + " (a year of game time), got " + Shown(text));
  return value;
}

uint64_t Seed(const std::string& text) {
  uint64_t value = 0;
  // Every 64-bit value is a seed, so no range check follows; overflow already fails in ParseWhole.
  if (!ParseWhole(text, value))
    throw FlagError("--seed expects a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
                    ", got " + Shown(text));
  return value;
}

void Size(const std::string& text, Options& o) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  // "1280x720" splits at index 4 into "1280" and "720". Only the first x splits, so "1280x720x2"
  // leaves "720x2", which ParseWhole refuses, as it does the empty half of "x720". The npos test
  // must come first, because x + 1 would otherwise wrap to 0.
  if (x == std::string::npos || !ParseWhole(std::string_view(text).substr(0, x), w) ||
      !ParseWhole(std::string_view(text).substr(x + 1), h) || w < MinWindowWidth || w > MaxWindowWidth ||
      h < MinWindowHeight || h > MaxWindowHeight)
    throw FlagError("--size expects WIDTHxHEIGHT from " + std::to_string(MinWindowWidth) + "x" +
                    std::to_string(MinWindowHeight) + " to " + std::to_string(MaxWindowWidth) + "x" +
                    std::to_string(MaxWindowHeight) + ", got " + Shown(text));
  o.Width = w;
  o.Height = h;
  // Tells an explicit 1280x720 from the untouched defaults, which a remembered window size may
  // replace.
  o.SizeGiven = true;
}

std::string Scene(const std::string& text) {
  const auto& names = Content::SceneNames();
  // The match is exact, case included. The list of names is built only for the error.
  if (std::find(names.begin(), names.end(), text) != names.end()) return text;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  throw FlagError("--scene expects one of " + list + ", got " + Shown(text));
}

// An empty folder name would quietly mean "the usual place", which is what the flag is there
// to avoid.
std::string DataDir(const std::string& text) {
  std::error_code ec;
  // A missing folder passes, but an existing plain file does not. The error_code overloads keep a
  // file system error from throwing something other than FlagError.
  if (text.empty() || (std::filesystem::exists(text, ec) && !std::filesystem::is_directory(text, ec)))
    throw FlagError("--data-dir expects a folder (it is made when missing), got " + Shown(text));
  return text;
}

std::string AssetsDir(const std::string& text) {
  std::error_code ec;
  if (text.empty() || !std::filesystem::is_directory(text, ec))
    throw FlagError("--assets expects an existing folder, got " + Shown(text));
  return text;
}

std::string FileName(const std::string& flag, const std::string& text) {
  // Options uses an empty Screenshot for "flag not given", so an empty name would silently write
  // no picture.
  if (text.empty()) throw FlagError(flag + " expects a file name, got ''");
  return text;
}
} // namespace

const char* UsageText() {
  // The sizes, defaults and scene names are typed out by hand here, so a change to the constants,
  // Options or the scenes needs the same change in this text.
  return "usage: driller [options]\n"
         "  --headless         no window, no GL, no audio; fixed 1/60 s frames as fast as possible\n"
         "  --frames N         quit after N frames (0 to a year of 60 Hz frames)\n"
         "  --seconds S        quit after S seconds of game time (0 to a year)\n"
         "  --seed N           seed every random stream: caves, gameplay, looks, bot (reproducible runs)\n"
         "  --data-dir DIR     keep saves and preferences in DIR instead of the user's data folder\n"
         "  --assets DIR       read the game's assets from DIR\n"
         "  --scene NAME       start in scene NAME (BootScene, HomeScene, GameplayScene, WorldScene)\n"
         "  --size WxH         window size in pixels (320x240 to 7680x4320; default 1280x720, or the\n"
         "                     size the window had when the last windowed run closed)\n"
         "  --chapter N        start a run of chapter N (1 to the number of chapters) in GameplayScene\n"
         "  --screenshot FILE  after the last frame (--frames), write it to FILE as PNG\n"
         "  --autoplay         a bot plays through the same input paths as a finger\n"
         "  --autoplay=dig-only  the bot digs and hauls but never defends nor spends\n"
         "  --help             show this text\n"
         "exit codes: 0 clean quit (also on SIGINT or SIGTERM), 1 fatal error, 2 bad flag\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it. The reference a still
    // names the flag, which the errors rely on. A single dash is let through: "--frames -5"
    // reaches Frames, whose message gives the range.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw FlagError(a + " expects a value");
      const std::string& v = args[++i];
      // "--scene --headless" is a forgotten value, not a scene called "--headless".
      if (v.starts_with("--")) throw FlagError(a + " expects a value, got the flag " + Shown(v));
      return v;
    };
    // A repeated flag overwrites the earlier one. The exact "--autoplay=dig-only" must be tested
    // before the "--autoplay=" prefix, which throws. --help does not stop the walk, so a bad flag
    // after it is still an error.
    if (a == "--headless")
      o.Headless = true;
    else if (a == "--autoplay")
      o.Autoplay = Options::AutoplayMode::Full;
    else if (a == "--autoplay=dig-only")
      o.Autoplay = Options::AutoplayMode::DigOnly;
    else if (a.starts_with("--autoplay="))
      throw FlagError("--autoplay expects no value or =dig-only, got " + Shown(a));
    else if (a == "--help" || a == "-h")
      o.Help = true;
    else if (a == "--frames")
      o.Frames = Frames(value());
    else if (a == "--seconds")
      o.Seconds = Seconds(value());
    else if (a == "--seed")
      o.Seed = Seed(value());
    else if (a == "--size")
      Size(value(), o);
    else if (a == "--data-dir")
      o.DataDir = DataDir(value());
    else if (a == "--assets")
      o.AssetsDir = AssetsDir(value());
    else if (a == "--scene")
      o.Scene = Scene(value());
    else if (a == "--chapter")
      o.Chapter = value();
    else if (a == "--screenshot")
      o.Screenshot = FileName(a, value());
    else
      throw FlagError("unknown option " + Shown(a) + " (see --help)");
  }
  // Checked after the loop so that the order of the two flags does not matter.
  if (!o.Screenshot.empty() && o.Headless) throw FlagError("--screenshot needs a window; drop --headless");
  if (o.Chapter && !o.Scene.empty() && o.Scene != "GameplayScene")
    throw FlagError("--chapter starts a run in GameplayScene; it cannot start in " + Shown(o.Scene));
  return o;
}

std::optional<int> ChapterIndex(const Options& options, int chapterCount) {
  if (!options.Chapter) return std::nullopt;
  int number = 0;
  // With 5 chapters, "1" to "5" pass and give 0 to 4; "0" and "6" throw.
  if (!ParseWhole(*options.Chapter, number) || number < 1 || number > chapterCount)
    throw FlagError("--chapter expects a chapter from 1 to " + std::to_string(chapterCount) + ", got " +
                    Shown(*options.Chapter));
  return number - 1;
}

} // namespace App
