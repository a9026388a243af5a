#pragma once
#include <optional>

namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

struct AutoplaySummary;

// Keeps the summary's account of how runs end: the chapter of the last run, its result and
// the coins the runs paid into the player's balance. It reads the hand-over record and the
// coin balance, which outlive every scene.
class RunEndWatcher {
public:
  explicit RunEndWatcher(AutoplaySummary& summary);

  void Update(Kiv::Injection::Injector& injector);

private:
  AutoplaySummary& _summary;
  double _coinsBefore;
  // The balance when this watcher first saw it.
  std::optional<double> _coinsAtStart;
};

} // namespace Autoplay
