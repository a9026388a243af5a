/*
 * Turns a preset into a rumble on a game controller. Play checks the enabled flag and SDL's state,
 * gets a controller from RumblePad, looks the preset up in PatternOf and scales its strengths to
 * SDL's range. The flag and the open controller are shared globals.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

namespace Engine {
namespace {
bool g_enabled = false;
SDL_GameController* g_pad = nullptr;

bool CanRumble(SDL_GameController* pad) {
  return SDL_GameControllerGetAttached(pad) && SDL_GameControllerHasRumble(pad);
}

// Keeps the first controller that can rumble open; looks again when it goes away.
SDL_GameController* RumblePad() {
  if (g_pad && CanRumble(g_pad)) return g_pad;
  // The old handle is closed before the search, so at most one controller stays open here.
  if (g_pad) SDL_GameControllerClose(g_pad);
  g_pad = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (pad && CanRumble(pad)) return g_pad = pad;
    // A controller that cannot rumble is closed again, as each open needs its own close.
    if (pad) SDL_GameControllerClose(pad);
  }
  return nullptr;
}

Uint16 Strength(float value) {
  if (value <= 0.0f) return 0;
  // Full strength is handled apart; below it the fraction is cut, so 0.5 gives 32767.
  return value >= 1.0f ? 0xFFFF : static_cast<Uint16>(value * 65535.0f);
}
} // namespace

bool Haptics::Enabled() { return g_enabled; }

void Haptics::SetEnabled(bool enabled) { g_enabled = enabled; }

HapticPattern Haptics::PatternOf(HapticPreset preset) {
  switch (preset) {
  case HapticPreset::Selection:
    return {0.0f, 0.3f, 20};
  case HapticPreset::Success:
    return {0.3f, 0.6f, 120};
  case HapticPreset::Warning:
    return {0.5f, 0.5f, 180};
  case HapticPreset::Failure:
    return {0.8f, 0.6f, 250};
  case HapticPreset::LightImpact:
    return {0.2f, 0.4f, 40};
  case HapticPreset::MediumImpact:
    return {0.5f, 0.5f, 60};
  case HapticPreset::HeavyImpact:
    return {1.0f, 0.7f, 90};
  case HapticPreset::RigidImpact:
    return {0.3f, 1.0f, 35};
  case HapticPreset::SoftImpact:
    return {0.6f, 0.1f, 80};
  }
  // Reached for a value outside the enum: no strength and no duration.
  return {0.0f, 0.0f, 0};
}

void Haptics::Play(HapticPreset preset) {
  // Controllers exist only once the input layer has started SDL's controller subsystem.
  if (!g_enabled || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  SDL_GameController* pad = RumblePad();
  if (!pad) return;
  const HapticPattern p = PatternOf(preset);
  SDL_GameControllerRumble(pad, Strength(p.LowFrequency), Strength(p.HighFrequency), p.DurationMs);
}

} // namespace Engine
