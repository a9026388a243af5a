#pragma once
#include <optional>
#include <span>

namespace App {

// A window's place on the desktop, or a display's bounds, in screen coordinates.
struct WindowRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowRect&) const = default;
};

// Where the window opens. No position: centred on the first display.
struct WindowPlace {
  std::optional<int> X;
  std::optional<int> Y;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowPlace&) const = default;
};

// The remembered place when one display holds it whole; a size from --size replaces the
// remembered one and keeps the remembered corner while that still fits. Otherwise the size
// asked for (or the default) opens centred: a window half off the desktop, or on a monitor
// that was unplugged, could not be found or moved.
WindowPlace ChooseWindowPlace(const std::optional<WindowRect>& remembered, const std::optional<WindowRect>& sizeAsked,
                              const WindowRect& defaultSize, std::span<const WindowRect> displays);

// The place kept by the last windowed run, from the preference store; none when a value is
// missing or outside the sizes the window can have (logged as a warning, naming the key).
std::optional<WindowRect> RememberedWindowPlace();
// Keeps place for the next launch; written with the other held preferences.
void RememberWindowPlace(const WindowRect& place);

} // namespace App
