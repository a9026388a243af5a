#pragma once
#include <string>
#include <string_view>

namespace Kiv::Currency {

// Designer description of one currency. Sprites are referred to by name.
struct CurrencyData {
  static constexpr std::string_view AssetKind = "currency";

  std::string Uid;            // key of the balance, e.g. "coin"
  std::string Title;          // display name
  std::string FontSpriteName; // inline sprite for rich-text labels
  std::string Icon;           // sprite shown by currency bars
};

} // namespace Kiv::Currency
