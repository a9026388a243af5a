#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "lib/toolbox/TemplatePool.h"

#include <vector>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Gameplay::PowerUps {

class PowerUpManager;
struct PowerUpData;

// The held power-ups as a row of buttons, one each, in the order they were granted; a press
// fires the power-up. The background shows while anything is held.
class PowerUpBar final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(PowerUpBar);

public:
  // Editor-set.
  const Engine::Template* powerUpButtonTemplate = nullptr;
  // Buttons are placed under it, after its other children.
  Engine::Transform* buttonRoot = nullptr;
  Engine::GameObject* background = nullptr;

  void OnReady() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The button of a held power-up, or null.
  PowerUpButton* ButtonOf(const PowerUpData& powerUpData) const;

private:
  struct Entry {
    const PowerUpData* Data = nullptr;
    PowerUpButton* Button = nullptr;
    Engine::EventToken ClickToken = 0;
  };
  static constexpr size_t ReservedButtons = 8;

  void Added(const PowerUpData& powerUpData);
  void QuantityChanged(const PowerUpData& powerUpData);
  void Removed(const PowerUpData& powerUpData);
  void Clicked(PowerUpButton& button);
  void RestartCooldownDisplays();
  void ShowBackground();
  void Unsubscribe();

  PowerUpManager* _powerUpManager = nullptr;
  // The same, watched: the manager may go first at the scene's end.
  Engine::Handle<PowerUpManager> _manager;
  Kiv::Toolbox::TemplatePool<PowerUpButton> _pool;
  std::vector<Entry> _powerUpButtons;
  Engine::EventToken _addedToken = 0;
  Engine::EventToken _removedToken = 0;
  Engine::EventToken _quantityToken = 0;
  bool _subscribed = false;
};

KIV_INJECT_POINTS(PowerUpBar, void, KIV_INJECT(_powerUpManager));

} // namespace Gameplay::PowerUps
