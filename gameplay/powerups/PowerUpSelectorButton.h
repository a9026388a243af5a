#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string_view>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Gameplay::PowerUps {

// One offer of the power-up selector: a big button with the power-up's icon and title.
class PowerUpSelectorButton final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Button> button;
  Engine::Handle<Engine::Label> titleText;
  Engine::Handle<Engine::Label> descriptionText;
  Engine::Handle<Engine::Image> icon;

  Engine::Event<> OnClick;

  void SetTitle(std::string_view title);
  void SetDescription(std::string_view description);
  void SetIcon(std::string_view sprite);

  void Awake() override;
  void OnDestroy() override;

private:
  Engine::EventToken _clickToken = 0;
};

} // namespace Gameplay::PowerUps
