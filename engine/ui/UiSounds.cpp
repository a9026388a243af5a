/*
 * Keeps one callback for the whole process in a function-local static, empty until SetClick fills
 * it.
 */
#include "engine/ui/UiSounds.h"

namespace Engine {
namespace {
std::function<void()>& Click() {
  static std::function<void()> play;
  return play;
}
} // namespace

void UiSounds::SetClick(std::function<void()> play) { Click() = std::move(play); }

void UiSounds::PlayClick() {
  if (Click()) Click()();
}

} // namespace Engine
