/*
 * Decides where the window opens and keeps its place between runs in the preference store. The
 * Keys table drives both reading and writing, so the two agree on names and fields. A stored place
 * is taken whole or not at all, and is used only if a connected display can show all of it.
 */
#include "app/WindowPlace.h"

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <array>
#include <limits>
#include <string>

namespace App {
namespace {
struct Key {
  const char* Name;
  int WindowRect::*Field;
  int Min;
  int Max;
};
// Corners may sit left of or above the first display; sizes are those --size accepts.
constexpr int Far = 1 << 20;
// Renaming a key makes places stored under the old name unreadable. Far also keeps corner plus
// size well inside int when Holds adds them.
const std::array<Key, 4> Keys{{
    {"WindowX", &WindowRect::X, -Far, Far},
    {"WindowY", &WindowRect::Y, -Far, Far},
    {"WindowWidth", &WindowRect::Width, MinWindowWidth, MaxWindowWidth},
    {"WindowHeight", &WindowRect::Height, MinWindowHeight, MaxWindowHeight},
}};

// Touching edges count as inside: on a 1920x1080 display at 0, 0, a 1280x720 window fits at 640,
// 360 but not at 641, 360.
bool Holds(const WindowRect& display, const WindowRect& r) {
  return r.X >= display.X && r.Y >= display.Y && r.X + r.Width <= display.X + display.Width &&
         r.Y + r.Height <= display.Y + display.Height;
}

bool AnyHolds(std::span<const WindowRect> displays, const WindowRect& r) {
  for (const WindowRect& display : displays)
    if (Holds(display, r)) return true;
  return false;
}
} // namespace

WindowPlace ChooseWindowPlace(const std::optional<WindowRect>& remembered, const std::optional<WindowRect>& sizeAsked,
                              const WindowRect& defaultSize, std::span<const WindowRect> displays) {
  const WindowRect size = sizeAsked ? *sizeAsked : remembered ? *remembered : defaultSize;
  if (remembered) {
    const WindowRect place{remembered->X, remembered->Y, size.Width, size.Height};
    if (AnyHolds(displays, place)) return {place.X, place.Y, place.Width, place.Height};
  }
  // The remembered size is dropped along with its corner, so only --size or the default counts
  // here.
  const WindowRect centred = sizeAsked ? *sizeAsked : defaultSize;
  return {std::nullopt, std::nullopt, centred.Width, centred.Height};
}

std::optional<WindowRect> RememberedWindowPlace() {
  WindowRect place;
  for (const Key& key : Keys) {
    if (!Engine::Prefs::HasKey(key.Name)) return std::nullopt;
    // Lies below every Min, so a value that GetInt cannot read fails the range check too.
    constexpr int Missing = std::numeric_limits<int>::min();
    const int value = Engine::Prefs::GetInt(key.Name, Missing);
    if (value < key.Min || value > key.Max) {
      Engine::Log::Warning("{0}: {1} is {2}, outside {3} to {4}; the window opens at its default place",
                           Engine::Prefs::FilePath().string(), key.Name,
                           value == Missing ? std::string("not a whole number") : std::to_string(value), key.Min,
                           key.Max);
      return std::nullopt;
    }
    place.*key.Field = value;
  }
  return place;
}

void RememberWindowPlace(const WindowRect& place) {
  for (const Key& key : Keys) Engine::Prefs::SetInt(key.Name, place.*key.Field, Engine::Prefs::Write::Later);
}

} // namespace App
