#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/upgrades/UpgradeButtonController.h"
#include "lib/feedback/FeedbackData.h"
#include "lib/toolbox/TemplatePool.h"
#include "lib/ui/UIScreen.h"

#include <span>
#include <vector>

namespace Engine {
class Button;
class Template;
class Transform;
} // namespace Engine
namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Gameplay {
class RepairButtonController;
}

namespace Gameplay::Upgrades {

class UpgradeManager;
struct UpgradeData;
struct UpgradeTypeData;

// What an upgrade area opens the upgrade screen with.
struct UpgradeScreenProperties {
  const ::Gameplay::Upgrades::UpgradeTypeData* UpgradeTypeData = nullptr;
  bool RepairButtonVisible = false;
};

// The upgrades of one provider as buttons (title, level, price), bought with the run's
// resources; the buttons follow every change of the balances while the screen is open.
class UpgradeScreen final : public Kiv::UiFramework::UIScreen<UpgradeScreenProperties> {
  KIV_INJECTABLE(UpgradeScreen);

public:
  using ScreenProperties = UpgradeScreenProperties;

  // A button now shown and the upgrade it sells.
  struct ShownUpgrade {
    UpgradeButtonController* Button;
    const UpgradeData* Upgrade;
  };

  // Editor-set.
  const Engine::Template* buttonTemplate = nullptr;
  // Inside the screen's own hierarchy.
  Engine::Transform* buttonContainer = nullptr;
  Kiv::VuvivOre::FeedbackData upgradeFeedback;
  Kiv::Audio::AudioData* openSfx = nullptr;
  Kiv::Audio::AudioData* closeSfx = nullptr;
  Kiv::Audio::AudioData* upgradeSfx = nullptr;
  Engine::Handle<RepairButtonController> repairButtonController;
  // Both close the screen; the tutorial may switch them off for a while.
  Engine::Handle<Engine::Button> CloseButton;
  Engine::Handle<Engine::Button> ResumeButton;

  // In display order, while open.
  std::span<const ShownUpgrade> Buttons() const { return _buttons; }

  void OnDestroy() override { _pool.Clear(); }

protected:
  void OnCreated() override;
  void OnOpened() override;
  void OnClosed() override;

private:
  void Refresh(const ShownUpgrade& shown);
  void RefreshAll();
  void Purchase(const ShownUpgrade& shown);

  UpgradeManager* _upgradeManager = nullptr;
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  std::vector<ShownUpgrade> _buttons;
  Kiv::Toolbox::TemplatePool<UpgradeButtonController> _pool;
  Engine::EventToken _currencyToken = 0;
};
KIV_INJECT_POINTS(UpgradeScreen, void, KIV_INJECT(_upgradeManager),
                  KIV_INJECT(_currencyModel, ::Gameplay::InjectConstant::ResourceCurrency));

} // namespace Gameplay::Upgrades
