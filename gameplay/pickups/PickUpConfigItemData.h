#pragma once
#include <variant>

namespace Kiv::Currency {
struct CurrencyData;
}

namespace Gameplay {

namespace PowerUps {
struct PowerUpData;
}
struct PickUpData;

// What one delivered pick-up pays: nothing, one unit of a currency, or a power-up choice.
using PickUpItem = std::variant<std::monostate, const Kiv::Currency::CurrencyData*, const PowerUps::PowerUpData*>;

struct PickUpConfigItemData {
  const ::Gameplay::PickUpData* pickUpData = nullptr;
  PickUpItem item;

  const ::Gameplay::PickUpData* PickUpData() const { return pickUpData; }
  const PickUpItem& Item() const { return item; }
};

} // namespace Gameplay
