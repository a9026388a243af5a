#pragma once
#include "engine/core/Template.h"
#include "engine/core/TypeKey.h"

namespace Kiv::UiFramework {

// One screen of a frame: its template, the concrete screen class the template makes (the
// screen's key), and when it is created and destroyed.
struct UIScreenConfigData {
  const Engine::Template* UIScreen = nullptr;
  Engine::TypeKey ScreenType;
  bool CreateOnOpen = false;   // false: created when the frame initialises
  bool DestroyOnClose = false; // true: destroyed on every close, made afresh on the next use

  template <class TScreen>
  static UIScreenConfigData For(const Engine::Template& screenTemplate, bool createOnOpen = false,
                                bool destroyOnClose = false) {
    return {&screenTemplate, Engine::TypeKeyOf<TScreen>(), createOnOpen, destroyOnClose};
  }
};

} // namespace Kiv::UiFramework
