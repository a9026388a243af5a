#pragma once

namespace Engine {
class Template;
}

namespace Content::HudScreens {

// The gameplay HUD's screen templates, registered on first use; each makes one screen of the
// run's frame with its AutoInjector. Their places keep clear of one another on an upright
// phone and a landscape window alike: the camp and the balances at the top left, the wave
// timer at the top right, the top centre free for the objective, the grab and drop buttons at
// the bottom right (the power-up bar holds the bottom centre and the stick the bottom left).

// The camp's health, the resource balances, the wave timer, and the grab, drop, pause and
// help buttons.
const Engine::Template& GameInfo();
// The carried count against the carry size, above the hero.
const Engine::Template& CarrySizeInfo();
// The red flash round the screen's edges when the camp is hit.
const Engine::Template& DamageVignette();
// A mark where each hit lands on an enemy.
const Engine::Template& HitMarkers();
// The signs that send the hero to the defend zone when a wave comes.
const Engine::Template& WaveWarning();

} // namespace Content::HudScreens
