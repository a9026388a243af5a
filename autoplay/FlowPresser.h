#pragma once
#include "autoplay/BotPointer.h"
#include "autoplay/ButtonTapper.h"

#include <memory>

namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

// Presses through the run's own screens as a player reads them, through the same pointer path
// a finger takes: Go on the objective's briefing and Continue on whichever end screen is open.
class FlowPresser {
public:
  explicit FlowPresser(std::shared_ptr<Kiv::Injection::Injector> injector);

  // True while one of those screens is open; the rest of the bot waits meanwhile.
  bool Update();

private:
  Engine::Button* Choose() const;

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  ButtonTapper _tapper{BotPointer};
};

} // namespace Autoplay
