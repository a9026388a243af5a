/*
 * A screen opens and closes by switching its game object, whose active state also guards against a
 * repeated call: that only logs a warning and raises nothing.
 */
#include "lib/ui/UIScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Kiv::UiFramework {

std::string UIScreen<>::ScreenName() const {
  if (_screenType) return std::string(_screenType.Name);
  int status = 0;
  // The demangler allocates with malloc, hence std::free; on failure the raw type name is used.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(*this).name());
}

void UIScreen<>::Open() {
  if (GetGameObject().ActiveSelf()) {
    Engine::Log::Warning("UIScreen {0} already opened", ScreenName());
    return;
  }
  GetGameObject().SetActive(true);
  _isOpened = true;
  // Object and flag change first, so subscribers, told before the OnOpened hook, see an open
  // screen.
  OnOpenEvent.Raise(*this);
  OnOpened();
}

void UIScreen<>::Close() {
  if (!GetGameObject().ActiveSelf()) {
    Engine::Log::Warning("UIScreen {0} already closed", ScreenName());
    return;
  }
  GetGameObject().SetActive(false);
  _isOpened = false;
  OnCloseEvent.Raise(*this);
  OnClosed();
}

} // namespace Kiv::UiFramework
