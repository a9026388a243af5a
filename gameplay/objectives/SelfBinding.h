#pragma once
#include "frame/InjectionContainer.h"

namespace Gameplay {

// Binds a component under its own class while it lives, so that screens made for it receive
// it: call Bind from Awake and Unbind from OnDestroy.
template <class T> struct SelfBinding {
  static void Bind(T* self) { Kiv::Injection::InjectionContainer::Instance().Injector().Bind(self); }
  static void Unbind(T* self) { Kiv::Injection::InjectionContainer::Instance().Injector().Unbind(self); }
};

} // namespace Gameplay
