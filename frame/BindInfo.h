#pragma once
#include "engine/core/TypeKey.h"
#include "frame/IUnbind.h"
#include "frame/ObjectCasts.h"

#include <memory>
#include <type_traits>

namespace Kiv::Injection {

// One binding, type-erased: the object as a pointer to the type it is bound under (so
// multiple inheritance keeps the right address), plus what unbinding needs later.
struct BindInfo {
  void* Obj = nullptr;
  Engine::TypeKey Type;
  Engine::TypeKey Concrete;
  IUnbind* Unbindable = nullptr;
  std::shared_ptr<bool> Life;

  // Obj as T; T void means the object's own (static) class.
  template <class T, class U> static BindInfo Of(U* obj) {
    using Key = std::remove_cv_t<std::conditional_t<std::is_void_v<T>, U, T>>;
    const Key* asKey = obj;
    BindInfo info;
    info.Obj = Detail::Erase(asKey);
    info.Type = Detail::KeyOf<Key>();
    info.Concrete = Detail::KeyOf<std::remove_cv_t<U>>();
    if (obj) {
      info.Unbindable = Detail::As<IUnbind>(obj);
      info.Life = Detail::LifeOf(obj);
    }
    return info;
  }
};

} // namespace Kiv::Injection
