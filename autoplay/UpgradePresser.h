#pragma once
#include "engine/core/Object.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Engine {
class Button;
}
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

// Shops at the camp through the same pointer path a finger takes: while the upgrade screen is
// open it buys the first level it can afford, one tap at a time, and then resumes play. A bot
// that never spends only resumes.
class UpgradePresser {
public:
  UpgradePresser(std::shared_ptr<Kiv::Injection::Injector> injector, bool spends);
  ~UpgradePresser();
  UpgradePresser(const UpgradePresser&) = delete;
  UpgradePresser& operator=(const UpgradePresser&) = delete;

  // True while the upgrade screen is open, which holds play still.
  bool Update();

private:
  Engine::Button* Choose() const;
  void Tap();

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  bool _spends;
  Engine::Handle<Engine::Button> _button;
  glm::vec2 _at{0.0f};
  int _settleFrames = 0;
  int _heldFrames = 0;
};

} // namespace Autoplay
