#pragma once

namespace Gameplay {
class DefendAreaController;
}

namespace Content {

// The camp's defend zone at CampLayout::DefendZone: a trigger volume only the hero reaches,
// bound and injected, beside a warning pad that pulses while a wave comes or runs (the zone's
// pulse animation). Returns the zone, active.
Gameplay::DefendAreaController& BuildDefendZone();

} // namespace Content
