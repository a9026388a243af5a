#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Label;
} // namespace Engine

namespace Gameplay::Upgrades {

// One upgrade's button on the upgrade screen: title, level, price and whether a level can
// still be bought. The level and price labels' texts as built are their formats: "{0}" is the
// level; "{0}" the currency's sprite name and "{1}" the quantity.
class UpgradeButtonController final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Button> button;
  Engine::Handle<Engine::Label> titleText;
  Engine::Handle<Engine::Label> levelText;
  Engine::Handle<Engine::Label> currencyText;
  Engine::Handle<Engine::GameObject> maxedOutGroup;
  Engine::Handle<Engine::GameObject> canLevelUpGroup;

  // The button was pressed. Emptied whenever the button goes back to its pool.
  Engine::Event<> OnClick;

  Engine::Button* Button() const { return button.Get(); }

  void SetTitle(std::string_view value);
  void SetLevel(int level);
  void SetEnabled(bool value);
  void ResetPrice();
  // Appends one currency's price, after a space when there is one already.
  void AddPrice(std::string_view id, float value);
  // Shows the maxed-out group instead of the level-up group; a maxed-out button cannot be pressed.
  void SetMaxedOut(bool value);

  // Takes the two formats and forwards the button's presses.
  void Awake() override;
  void OnDisable() override { OnClick.Clear(); }

private:
  std::string _levelLabel;
  std::string _currencyLabel;
  // Reused buffers: refreshing a shown button allocates nothing once they have grown.
  std::string _price;
  std::string _level;
};

} // namespace Gameplay::Upgrades
