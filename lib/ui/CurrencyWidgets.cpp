/*
 * Forwards a currency bar's text and sprite names to engine widgets through handles; when the
 * handle yields no widget, writes do nothing and GetText returns an empty string.
 */
#include "lib/ui/CurrencyWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kiv::UI {

void LabelCurrencyText::SetText(std::string text) {
  if (Engine::Label* label = _label.Get()) label->SetText(text);
}

std::string LabelCurrencyText::GetText() const {
  const Engine::Label* label = _label.Get();
  return label ? label->Text() : std::string();
}

void ImageCurrencyIcon::SetSprite(const std::string& spriteName) {
  if (Engine::Image* image = _image.Get()) image->SetSprite(spriteName);
}

} // namespace Kiv::UI
