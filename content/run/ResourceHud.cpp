#include "content/run/ResourceHud.h"

#include "engine/ui/Label.h"
#include "lib/currency/CurrencyConfigData.h"
#include "lib/currency/CurrencyModel.h"

#include <fmt/format.h>
#include <iterator>

namespace Content {

void ResourceHud::OnReady() {
  _text.reserve(256);
  _token = _balance->OnCurrencyChanged().Subscribe([this](const std::string&) { Refresh(); });
  Refresh();
}

void ResourceHud::OnDestroy() {
  // The balance belongs to the scene's context, which may already be gone; nothing to undo.
  _balance = nullptr;
}

void ResourceHud::Refresh() {
  if (!label || !currencies || !_balance) return;
  _text.clear();
  auto out = std::back_inserter(_text);
  fmt::format_to(out, "<sprite name=ore>");
  for (const auto& c : currencies->currencies) {
    if (c.Uid == "coin") continue;
    fmt::format_to(out, "  {} {:g}", c.Title, _balance->GetValue(c.Uid));
  }
  label->SetText(_text);
}

} // namespace Content
