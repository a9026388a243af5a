#pragma once

namespace Gameplay {

// What a run pays of one reward: the share of its quantity that the objective's progress
// reached, rounded up, so any progress above 0 earns at least 1 and a progress above 1 pays
// more than the quantity. Float noise in the progress (3 of 15 tiles is 0.2000000030) is no
// extra unit; the amount stays within the int range.
int RewardAmount(float progress, int quantity);

} // namespace Gameplay
