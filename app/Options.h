#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// The runner's command-line flags (not game tuning).
struct Options {
  bool Headless = false;
  std::optional<uint64_t> Frames;
  std::optional<double> Seconds;
  std::optional<uint64_t> Seed;
  std::string DataDir;
  std::string AssetsDir;
  std::string Scene;
  std::string Screenshot;
  // --chapter N as typed: only the chapter catalogue, read later, tells which N exist.
  std::optional<std::string> Chapter;
  int Width = 1280;
  int Height = 720;
  bool SizeGiven = false; // --size was passed: it wins over the remembered window size
  // --autoplay plays the whole run; --autoplay=dig-only digs and hauls but never defends nor
  // spends, so an unattended camp can be watched falling.
  enum class AutoplayMode { Off, Full, DigOnly };
  AutoplayMode Autoplay = AutoplayMode::Off;
  bool Help = false;
};

// The window sizes --size accepts, and a remembered window may have.
inline constexpr int MinWindowWidth = 320, MinWindowHeight = 240, MaxWindowWidth = 7680, MaxWindowHeight = 4320;

// The longest run a limit may ask for: a year of game time, in seconds and in 60 Hz frames.
// Anything longer is a typo, and a limit that can never be reached would run forever.
inline constexpr double MaxSeconds = 365.0 * 24 * 60 * 60;
inline constexpr uint64_t MaxFrames = static_cast<uint64_t>(MaxSeconds) * 60;

// A bad flag or value: a one-line message, exit code 2.
class FlagError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// The 0-based chapter --chapter names, or none without the flag. Throws FlagError for a value
// that is no chapter from 1 to chapterCount; the runner asks once the configuration is loaded,
// before anything starts.
std::optional<int> ChapterIndex(const Options& options, int chapterCount);

// Throws FlagError with a one-line message on a bad flag or value, so a bad
// command line is refused before anything starts. Scene names are checked against the scenes
// the game registers.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

} // namespace App
