#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lib/currency/ICurrencyLabel.h"

namespace Kiv::UI {

// A label as the text a currency bar writes to; its text when the bar starts is the format.
class LabelCurrencyText : public Currency::ICurrencyLabel {
public:
  explicit LabelCurrencyText(Engine::Label& label) : _label(&label) {}
  void SetText(std::string text) override;
  std::string GetText() const override;

private:
  Engine::Handle<Engine::Label> _label;
};

// An image as the icon a currency bar shows, by sprite name.
class ImageCurrencyIcon : public Currency::ICurrencyIcon {
public:
  explicit ImageCurrencyIcon(Engine::Image& image) : _image(&image) {}
  void SetSprite(const std::string& spriteName) override;

private:
  Engine::Handle<Engine::Image> _image;
};

} // namespace Kiv::UI
