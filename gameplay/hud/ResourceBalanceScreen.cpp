/*
 * Keeps one row per currency and ties a live bar to each for as long as the screen is shown.
 * Opening creates the bars against the currency model; disabling destroys them, while the rows
 * stay for the next opening.
 */
#include "gameplay/hud/ResourceBalanceScreen.h"

#include "lib/currency/CurrencyBar.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/CurrencyWidgets.h"

#include <optional>

namespace Gameplay::UI {

struct ResourceBalanceScreen::Row {
  Row(const Kiv::Currency::CurrencyData& data, Engine::Image& image, Engine::Label& label)
      : Currency(&data), Icon(image), Amount(label) {}

  const Kiv::Currency::CurrencyData* Currency;
  Kiv::UI::ImageCurrencyIcon Icon;
  Kiv::UI::LabelCurrencyText Amount;
  // Made on opening and dropped on closing, so it follows the balance only while shown.
  std::optional<Kiv::Currency::CurrencyBar> Bar;
};

// Defaulted here, where Row is complete, as the unique_ptrs need that to delete the rows.
ResourceBalanceScreen::ResourceBalanceScreen() = default;
ResourceBalanceScreen::~ResourceBalanceScreen() = default;

void ResourceBalanceScreen::AddRow(const Kiv::Currency::CurrencyData& currency, Engine::Image& icon,
                                   Engine::Label& amount) {
  // Each row has its own allocation, so the icon address given to its bar holds while _rows grows.
  _rows.push_back(std::make_unique<Row>(currency, icon, amount));
}

void ResourceBalanceScreen::OnOpened() {
  if (!_currencyModel) return;
  for (auto& row : _rows) {
    row->Bar.emplace(row->Amount, &row->Icon);
    row->Bar->Initialize(*_currencyModel, row->Currency);
  }
}

void ResourceBalanceScreen::OnDisable() {
  for (auto& row : _rows) row->Bar.reset();
}

} // namespace Gameplay::UI
