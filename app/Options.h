#pragma once
#include <cstdint>
#include <optional>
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
  std::string Scene;
  std::string Screenshot;
  bool Autoplay = false;
  bool Help = false;
};

// Throws std::invalid_argument with a one-line message on a bad flag or value.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

} // namespace App
