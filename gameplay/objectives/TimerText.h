#pragma once
#include <string>

namespace Gameplay {

// A duration as precision consecutive units out of days, hours, minutes and seconds, from the
// largest unit it fills at least once, never past seconds: with precision 2, 150 s is
// "2m30s", 45 s "45s", 5400 s "1h30m". A negative duration reads as zero.
std::string TimerText(double seconds, int precision);

} // namespace Gameplay
