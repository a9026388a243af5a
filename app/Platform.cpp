#include "app/Platform.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/platform/debug/DebugPanel.h"
#include "engine/platform/debug/detail/DebugPanelEvents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderWindow.h"

#include <SDL.h>

namespace App {
namespace {
void SyncScreenSize() {
  glm::ivec2 pixels = Engine::RenderSystem::ScreenSize();
  Engine::Input::SetScreenSize(pixels.x, pixels.y);
  if (SDL_Window* window = Engine::Detail::RenderWindow()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Engine::Input::SetWindowSize(w, h);
  }
}
} // namespace

Platform::Platform(const Options& options) : _headless(options.Headless) {
  try {
    Open(options);
  } catch (...) {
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
  if (!Engine::RenderSystem::Initialize(settings)) {
    if (!options.Screenshot.empty()) throw std::runtime_error("--screenshot needs a display, and none could be opened");
    Engine::Log::Warning("No display could be opened; running headless");
    _headless = true;
    settings.Headless = true;
    Engine::RenderSystem::Initialize(settings);
  }
  SyncScreenSize();
  if (!_headless) {
    Engine::DebugPanel::Initialize();
    Engine::Detail::OpenGamepads();
  }
  Engine::AudioSystem::Initialize(_headless);
}

void Platform::Close() {
  Engine::Detail::CloseGamepads();
  Engine::DebugPanel::Shutdown();
  Engine::AudioSystem::Shutdown();
  Engine::RenderSystem::Shutdown();
}

bool Platform::PumpEvents() {
  if (_headless) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    Engine::Detail::RenderHandleEvent(e);
    // Presses and keys aimed at the open debug panel stay away from the game.
    if (!Engine::Detail::DebugPanelHandleEvent(e)) Engine::Detail::HandleInputEvent(e);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
  }
  return open;
}

void Platform::PaceFrame(double frameSeconds) const {
  if (_headless) return;
  const double target = 1.0 / std::max(1, Engine::Time::TargetFrameRate());
  if (frameSeconds < target) SDL_Delay(static_cast<Uint32>((target - frameSeconds) * 1000.0));
}

} // namespace App
