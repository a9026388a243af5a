#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The camp's defend zone at CampLayout::DefendZone: a trigger volume only the hero reaches,
// over a warning pad that pulses while a wave comes or runs. Returns the zone, active.
Engine::GameObject& BuildDefendZone();

} // namespace Content
