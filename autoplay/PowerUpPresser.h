#pragma once
#include "autoplay/BotPointer.h"
#include "autoplay/ButtonTapper.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class Button;
}
namespace Gameplay::PowerUps {
class PowerUpController;
class PowerUpManager;
} // namespace Gameplay::PowerUps
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

struct AutoplaySummary;
class DigPilot;

// Plays the gameplay scene's power-ups through the same pointer path a finger takes: picks an
// offer when the selector opens, and presses a ready power-up on the bar when it helps: the
// scanner when no deposit is near, the bomb when the dig ahead runs through rock, the teleport
// with a full load far from the camp. Counts every use, and the tiles bombs break, into the
// summary.
class PowerUpPresser {
public:
  PowerUpPresser(std::shared_ptr<Kiv::Injection::Injector> injector, AutoplaySummary& summary, const DigPilot& pilot);
  ~PowerUpPresser();
  PowerUpPresser(const PowerUpPresser&) = delete;
  PowerUpPresser& operator=(const PowerUpPresser&) = delete;

  // True while it is busy with the selector, which holds play still.
  bool Update();

private:
  Engine::Button* ChooseOffer();
  Engine::Button* ChooseReadyPowerUp();
  bool Helps(const Gameplay::PowerUps::PowerUpController& powerUp) const;

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  AutoplaySummary& _summary;
  const DigPilot& _pilot;
  // The scene's, watched: at shutdown the scenes may go before the bot.
  Engine::Handle<Gameplay::PowerUps::PowerUpManager> _manager;
  Engine::EventToken _usedToken = 0;
  Engine::EventToken _blastedToken = 0;
  Engine::Handle<Engine::Button> _button;
  int _settleFrames = 0;
  // The steering finger stays down meanwhile: taps come from a second one.
  ButtonTapper _tapper{BotPointer + 1};
};

} // namespace Autoplay
