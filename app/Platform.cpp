/*
 * Opens and closes what a run needs from the machine, and feeds window events to the engine
 * between frames. Open picks a window place, starts the renderer, and falls back to headless when
 * no display opens; _headless then steers the later steps. Close undoes this and stores the
 * window's place, so it must read the window before the renderer shuts down.
 */
#include "app/Platform.h"

#include "app/WindowPlace.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/debug/DebugPanel.h"
#include "engine/platform/debug/detail/DebugPanelEvents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderWindow.h"

#include <SDL.h>
#include <vector>

namespace App {
namespace {
// Input gets both sizes because they can differ: on a dense display a window of 1280x720 units may
// have 2560x1440 pixels. Without a window only the pixel size is set.
void SyncScreenSize() {
  glm::ivec2 pixels = Engine::RenderSystem::ScreenSize();
  Engine::Input::SetScreenSize(pixels.x, pixels.y);
  if (SDL_Window* window = Engine::Detail::RenderWindow()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Engine::Input::SetWindowSize(w, h);
  }
}

std::vector<WindowRect> Displays() {
  std::vector<WindowRect> displays;
  // SDL reports a failed count as a negative number, which skips the loop and leaves the list
  // empty.
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

// The window's place as it closes; none while maximised, minimised or full screen, when its
// size is not one to come back to.
std::optional<WindowRect> ClosingWindowPlace() {
  SDL_Window* window = Engine::Detail::RenderWindow();
  if (!window) return std::nullopt;
  // SDL's desktop full screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this mask catches
  // both kinds.
  const Uint32 unusual = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN;
  if (SDL_GetWindowFlags(window) & unusual) return std::nullopt;
  WindowRect place;
  SDL_GetWindowPosition(window, &place.X, &place.Y);
  SDL_GetWindowSize(window, &place.Width, &place.Height);
  return place;
}
} // namespace

Platform::Platform(const Options& options) : _headless(options.Headless) {
  try {
    Open(options);
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so the clean-up has to
    // happen here.
    Close();
    throw;
  }
}

Platform::~Platform() { Close(); }

void Platform::Open(const Options& options) {
  Engine::Detail::ConfigureInputHints();
  Engine::RenderSettings settings;
  settings.Headless = _headless;
  settings.Width = options.Width;
  settings.Height = options.Height;
  settings.KeepFrames = !options.Screenshot.empty();
  if (!_headless) PlaceWindow(options, settings);
  if (!Engine::RenderSystem::Initialize(settings)) {
    // A headless run has no picture to save, so this stops at start-up instead of after the last
    // frame.
    if (!options.Screenshot.empty()) throw std::runtime_error("--screenshot needs a display, and none could be opened");
    Engine::Log::Warning("No display could be opened; running headless");
    // Must change before the steps below, which read it for the window, the gamepads and audio.
    // The runner also asks Headless() again after construction.
    _headless = true;
    settings.Headless = true;
    Engine::RenderSystem::Initialize(settings);
  }
  SyncScreenSize();
  if (!_headless) {
    // Smaller than --size allows would not be remembered.
    SDL_SetWindowMinimumSize(Engine::Detail::RenderWindow(), MinWindowWidth, MinWindowHeight);
    Engine::DebugPanel::Initialize();
    Engine::Detail::OpenGamepads();
  }
  Engine::AudioSystem::Initialize(_headless);
}

// The displays are asked for before the window opens, so it opens where it will stay.
void Platform::PlaceWindow(const Options& options, Engine::RenderSettings& settings) {
  // SDL counts these calls, so a success is paired with one SDL_QuitSubSystem in Close. On failure
  // the display list is empty, no remembered place fits, and the window opens centred.
  _displaysOpen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const std::vector<WindowRect> displays = _displaysOpen ? Displays() : std::vector<WindowRect>{};
  std::optional<WindowRect> asked;
  // Only the size counts; ChooseWindowPlace ignores this 0, 0 corner.
  if (options.SizeGiven) asked = WindowRect{0, 0, options.Width, options.Height};
  const WindowPlace place =
      ChooseWindowPlace(RememberedWindowPlace(), asked, WindowRect{0, 0, Options{}.Width, Options{}.Height}, displays);
  settings.X = place.X;
  settings.Y = place.Y;
  settings.Width = place.Width;
  settings.Height = place.Height;
}

void Platform::Close() {
  if (const std::optional<WindowRect> place = ClosingWindowPlace()) {
    RememberWindowPlace(*place);
    // RememberWindowPlace only holds its values for later, and the runner's Teardown has flushed
    // before the platform is destroyed, so they need a flush of their own.
    Engine::Prefs::Flush();
  }
  Engine::Detail::CloseGamepads();
  Engine::DebugPanel::Shutdown();
  Engine::AudioSystem::Shutdown();
  Engine::RenderSystem::Shutdown();
  if (_displaysOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Keeps a second Close from giving back a video subsystem it no longer holds.
  _displaysOpen = false;
}

bool Platform::PumpEvents() {
  if (_headless) return true;
  bool open = true;
  SDL_Event e;
  // Drains the whole queue even after SDL_QUIT, so the remaining events still reach their handlers
  // before false is returned.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    Engine::Detail::RenderHandleEvent(e);
    // Presses and keys aimed at the open debug panel stay away from the game.
    if (!Engine::Detail::DebugPanelHandleEvent(e)) Engine::Detail::HandleInputEvent(e);
    // A move to a display of another density changes the pixels without a resize.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
      SyncScreenSize();
  }
  return open;
}

void Platform::PaceFrame(double frameSeconds) const {
  if (_headless) return;
  const double target = 1.0 / std::max(1, Engine::Time::TargetFrameRate());
  // At 60 frames a second, a 10 ms frame leaves 6.67 ms, cut to a 6 ms delay. The max above keeps
  // a rate of 0 from dividing by zero.
  if (frameSeconds < target) SDL_Delay(static_cast<Uint32>((target - frameSeconds) * 1000.0));
}

} // namespace App
