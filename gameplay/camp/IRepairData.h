#pragma once

namespace Kiv::Currency {
struct CurrencyData;
}

namespace Gameplay {

// What one repair of the camp costs and how much health it gives back.
class IRepairData {
public:
  virtual ~IRepairData() = default;
  virtual float RepairCost() const = 0;
  virtual const Kiv::Currency::CurrencyData& RepairCurrency() const = 0;
  virtual float RepairValue() const = 0;
};

} // namespace Gameplay
