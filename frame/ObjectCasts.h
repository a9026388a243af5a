#pragma once
#include "engine/core/Object.h"
#include "engine/core/TypeKey.h"

#include <memory>
#include <type_traits>

namespace Kiv::Injection::Detail {

// The object as Target when its static type says so, or, for polymorphic types, when its
// dynamic type does; none otherwise.
template <class Target, class T> Target* As(T* obj) {
  using Plain = std::remove_cv_t<T>;
  Plain* plain = const_cast<Plain*>(obj);
  if constexpr (std::is_convertible_v<Plain*, Target*>)
    return plain;
  else if constexpr (std::is_polymorphic_v<Plain>)
    return dynamic_cast<Target*>(plain);
  else
    return nullptr;
}

template <class T> void* Erase(T* obj) { return const_cast<std::remove_cv_t<T>*>(obj); }

// Engine objects carry a life token, so the injector never calls into a destroyed one.
template <class T> std::shared_ptr<bool> LifeOf(T* obj) {
  const Engine::Object* engineObject = As<const Engine::Object>(obj);
  return engineObject ? engineObject->LifeToken() : nullptr;
}

// Engine::TypeKeyOf parses the type's name on every call; bindings and lookups run often.
template <class T> const Engine::TypeKey& KeyOf() {
  static const Engine::TypeKey key = Engine::TypeKeyOf<T>();
  return key;
}

inline bool IsAlive(const std::shared_ptr<bool>& life) { return !life || *life; }

} // namespace Kiv::Injection::Detail
