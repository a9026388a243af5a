#pragma once
#include <string>

namespace Kiv::Currency {

// The text widget a currency bar writes to; its authored text is the bar's format.
class ICurrencyLabel {
public:
  virtual ~ICurrencyLabel() = default;
  virtual void SetText(std::string text) = 0;
  virtual std::string GetText() const = 0;
};

// The image a currency bar shows the currency's icon in.
class ICurrencyIcon {
public:
  virtual ~ICurrencyIcon() = default;
  virtual void SetSprite(const std::string& spriteName) = 0;
};

} // namespace Kiv::Currency
