#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UIScreen.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine
namespace Kiv::Currency {
class CurrencyModel;
struct CurrencyData;
} // namespace Kiv::Currency
namespace Kiv::UI {
class HealthSliderBar;
}
namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {
class CampHealthController;
class GameModeManager;
class HeroPickUpController;
class IGameplayConfig;
} // namespace Gameplay

namespace Gameplay::UI {

// The run's standing information from the start of play: the camp's health, the resource
// balances (one currency bar per resource, following every change while open), the grab
// and drop buttons for the hero's load (while digging only), and the pause and help buttons.
class GameInfoScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(GameInfoScreen);

public:
  // Editor-set.
  Engine::Handle<Kiv::UI::HealthSliderBar> healthSliderBar;
  Engine::Handle<Engine::Button> dropButton;
  Engine::Handle<Engine::Button> pickUpButton;
  Engine::Handle<Engine::Button> pauseButton;
  Engine::Handle<Engine::Button> howToButton;

  GameInfoScreen();
  ~GameInfoScreen() override;

  // Editor-set: a row showing currency with its icon and amount label.
  void AddRow(const Kiv::Currency::CurrencyData& currency, Engine::Image& icon, Engine::Label& amount);

  void Update() override;
  // The bars let go of the balance and the camp here, also when the scene ends: both belong
  // to the scene's context, which may be freed before this screen.
  void OnDisable() override;

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  struct Row;
  void Refresh();

  std::vector<std::unique_ptr<Row>> _rows;
  CampHealthController* _campHealthController = nullptr;
  HeroPickUpController* _heroPickUpController = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  GameModeManager* _gameModeManager = nullptr;
};

KIV_INJECT_POINTS(GameInfoScreen, void, KIV_INJECT(_campHealthController), KIV_INJECT(_heroPickUpController),
                  KIV_INJECT(_gameplayConfig), KIV_INJECT(_currencyModel, InjectConstant::ResourceCurrency),
                  KIV_INJECT(_uiFrame), KIV_INJECT(_gameModeManager));

} // namespace Gameplay::UI
