#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"

#include <string>

namespace Engine {
class Label;
}
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Gameplay::Data {
class CurrencyConfigData;
}

namespace Content {

// The run's resource balance as one label, until the real HUD lands. Rebuilt only when a
// balance changes, into a reserved buffer.
class ResourceHud final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(ResourceHud);

public:
  Engine::Label* label = nullptr;
  const Gameplay::Data::CurrencyConfigData* currencies = nullptr;

  void OnReady() override;
  void OnDestroy() override;

private:
  void Refresh();

  Kiv::Currency::CurrencyModel* _balance = nullptr;
  Engine::EventToken _token = 0;
  std::string _text;
};
KIV_INJECT_POINTS(ResourceHud, void, KIV_INJECT(_balance, Gameplay::InjectConstant::ResourceCurrency));

} // namespace Content
