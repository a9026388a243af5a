#pragma once
#include "frame/BindInfo.h"
#include "frame/Context.h"
#include "frame/Injector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Kiv::ContextManagement {

// A context that binds its scene's objects in OnInjectStart and unbinds exactly those, in the
// order bound, when its scene ends. Objects it instantiates belong to it and go with it.
class InjectContext : public Context {
protected:
  void OnSetup() final;
  void OnPostSetup() override;
  void OnContextDestroy() override;
  virtual void OnInjectStart() {}

  // Binds obj under T (its own class when T is omitted), remembering the binding.
  template <class T = void, class U> void Bind(U* obj, std::string_view id = {}) {
    Injection::BindInfo info = Injection::BindInfo::Of<T>(obj);
    SetUpInjector().Bind(info, id);
    _activeBinds.push_back(std::move(info));
  }

  template <class T = void, class U> void InjectAndBind(U* obj, std::string_view id = {}) {
    Inject(obj);
    Bind<T>(obj, id);
  }

  template <class T> void Inject(T* obj) {
    SetUpInjector().Inject(obj);
    _injected.push_back(Injection::Detail::Erase(obj));
  }

  // A new, injected T owned by this context.
  template <class T> T* Instantiate() {
    auto obj = std::make_unique<T>();
    T* raw = obj.get();
    _instances.push_back(std::shared_ptr<T>(std::move(obj)));
    Inject(raw);
    return raw;
  }

  template <class T> T* InstantiateAndBind(std::string_view id = {}) {
    T* obj = Instantiate<T>();
    Bind<T>(obj, id);
    return obj;
  }

  template <class T> T* Get(std::string_view id = {}) const { return SetUpInjector().Get<T>(id); }

private:
  // Throws ContextError before OnSetup took the application injector.
  Injection::Injector& SetUpInjector() const;
  void UnbindAll();
  void ReleaseInstances();

  std::shared_ptr<Injection::Injector> _injector;
  std::vector<Injection::BindInfo> _activeBinds;
  std::vector<const void*> _injected;
  std::vector<std::shared_ptr<void>> _instances;
};

} // namespace Kiv::ContextManagement
