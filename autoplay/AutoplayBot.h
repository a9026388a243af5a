#pragma once
#include "autoplay/AutoplaySummary.h"
#include "autoplay/DefendPilot.h"
#include "autoplay/DigPilot.h"
#include "autoplay/FlowPresser.h"
#include "autoplay/PlayPresser.h"
#include "autoplay/PowerUpPresser.h"
#include "autoplay/RunEndWatcher.h"
#include "autoplay/RunWatcher.h"
#include "autoplay/ShopPilot.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <optional>

namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

// The bot behind --autoplay. It lives in the persistent scene, so it survives scene loads: on
// the home screen it taps Play, in the gameplay scene it digs; scenes with neither (the boot
// scene) it waits out. It picks and uses power-ups as they come, and shops when it flies into
// an upgrade area. It is created by the runner, never by the game.
class AutoplayBot final : public Engine::Component {
public:
  // A bot on an object of its own that survives scene loads; the injector is the one the
  // scenes' contexts bind into. A dig-only bot digs and hauls but never defends nor spends.
  static AutoplayBot& Create(std::shared_ptr<Kiv::Injection::Injector> injector, bool digOnly = false);

  bool DigOnly() const { return _digOnly; }

  const AutoplaySummary& Summary() const { return _summary; }
  // The current scene's pilot, or null before the bot's first update in it.
  const DigPilot* Pilot() const { return _pilot ? &*_pilot : nullptr; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  // Everything that found its objects in the current scene.
  void DropSceneHelpers();

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  AutoplaySummary _summary;
  bool _digOnly = false;
  // A fresh pilot and presser for every scene: what they found belongs to the scene.
  std::optional<DigPilot> _pilot;
  std::optional<PlayPresser> _presser;
  std::optional<RunWatcher> _watcher;
  std::optional<PowerUpPresser> _powerUps;
  std::optional<DefendPilot> _defender;
  std::optional<ShopPilot> _shopper;
  std::optional<RunEndWatcher> _endWatcher;
  std::optional<FlowPresser> _flow;
  Engine::EventToken _unloadingToken = 0;
};

} // namespace Autoplay
