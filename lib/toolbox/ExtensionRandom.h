#pragma once
#include "engine/core/Random.h"

namespace Kiv::Toolbox {

// The generator the collection picks draw from. Callers with a stream of their own (the cave
// generator) pass it; the rest draw from the engine's gameplay stream.
using RandomSource = Engine::RandomStream;

namespace Detail {
inline RandomSource& SourceOr(RandomSource* random) { return random ? *random : Engine::Random::Gameplay(); }
} // namespace Detail

} // namespace Kiv::Toolbox
