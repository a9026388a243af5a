#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UIScreen.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Kiv::Currency {
class CurrencyModel;
struct CurrencyData;
} // namespace Kiv::Currency

namespace Gameplay::UI {

// The run's resource balances, one currency bar (icon and amount) per resource, following
// every change while the screen is open.
class ResourceBalanceScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(ResourceBalanceScreen);

public:
  ResourceBalanceScreen();
  ~ResourceBalanceScreen() override;

  // Editor-set: a row showing currency with its icon and amount label.
  void AddRow(const Kiv::Currency::CurrencyData& currency, Engine::Image& icon, Engine::Label& amount);

  // The bars let go of the balance here, also when the scene ends: the balance belongs to the
  // scene's context, which may be freed before this screen.
  void OnDisable() override;

protected:
  void OnOpened() override;

private:
  struct Row;
  std::vector<std::unique_ptr<Row>> _rows;
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
};

KIV_INJECT_POINTS(ResourceBalanceScreen, void, KIV_INJECT(_currencyModel, InjectConstant::ResourceCurrency));

} // namespace Gameplay::UI
