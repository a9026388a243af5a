#pragma once
#include "engine/core/Event.h"

#include <exception>
#include <type_traits>

namespace Kiv::Toolbox {

namespace Detail {
void LogCallbackException(std::exception_ptr error);
}

// Raises an event with every handler isolated: one that throws is logged and the rest
// still run.
template <typename... Args> void SafeInvoke(Engine::Event<Args...>& callbacks, std::type_identity_t<Args>... args) {
  callbacks.RaiseWith([&](auto& handler) {
    try {
      handler(args...);
    } catch (...) {
      Detail::LogCallbackException(std::current_exception());
    }
  });
}

// The same for one-shot callbacks: each handler runs once and is dropped.
template <typename... Args> void SafeInvokeOnce(Engine::Event<Args...>& callbacks, std::type_identity_t<Args>... args) {
  callbacks.RaiseOnceWith([&](auto& handler) {
    try {
      handler(args...);
    } catch (...) {
      Detail::LogCallbackException(std::current_exception());
    }
  });
}

} // namespace Kiv::Toolbox
