#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Gameplay::PowerUps {

// One power-up (configuration): how it shows, what it fires and how often.
struct PowerUpData {
  static constexpr std::string_view AssetKind = "power-up";

  std::string name;
  std::string title;
  // Name of the template whose root carries the PowerUpController; resolved when granted,
  // since templates are registered after configuration loads.
  std::string powerUpController;
  float cooldown = 5.0f; // seconds of game time between two uses
  int32_t quantity = 1;  // charges one pick grants
  std::string icon;      // sprite name

  const std::string& Name() const { return name; }
  const std::string& Title() const { return title; }
  const std::string& PowerUpController() const { return powerUpController; }
  float Cooldown() const { return cooldown; }
  int32_t Quantity() const { return quantity; }
  const std::string& Icon() const { return icon; }
};

} // namespace Gameplay::PowerUps
