#pragma once
// The application's injector: objects are bound under an exact type key (and optionally a
// string id); objects that want collaborators declare injection points, which are filled as
// soon as a matching binding exists, and IInjectionReady::OnReady runs once all are filled.
//
// Declaring injection points (no run-time reflection): name the class's friend inside it, and
// list its points after it, in the same namespace. Slots are raw pointers; an id selects a
// binding made with that id; a slot left public is never filled.
//
//   namespace Gameplay {
//   class GameModeManager : public Engine::Component, public Kiv::Injection::IInjectionReady {
//     KIV_INJECTABLE(GameModeManager);
//   public:
//     void OnReady() override;
//   private:
//     CameraBlendCompleteNotifier* _mainCamera = nullptr;
//     HeroController* _hero = nullptr;
//   };
//   KIV_INJECT_POINTS(GameModeManager, Engine::Component,
//                     KIV_INJECT(_mainCamera, InjectConstant::MainCamera), KIV_INJECT(_hero));
//   }
//
// The second argument is the base class whose points follow the class's own (void for none);
// a class that declares nothing gets the points of its nearest declaring base, or none.
// Inject(obj) uses the static type of obj: pass the object as its own class.
//
// Binding: injector.Bind(obj) binds under obj's own class, injector.Bind<IFoo>(obj, "Id")
// under IFoo with an id. Unbind mirrors it. Lookups never walk base classes.
#include "frame/BindInfo.h"
#include "frame/IInjectionReady.h"
#include "frame/IdRegistry.h"
#include "frame/InjectFieldInfo.h"
#include "frame/InjectTypeCache.h"
#include "frame/InjectionError.h"
#include "frame/ObjectCasts.h"
#include "frame/Registry.h"

#include <fmt/format.h>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kiv::Injection {

// An object that is being injected, as a pointer to the class whose points it uses.
struct InjectSubject {
  void* Self = nullptr;
  Engine::TypeKey Type;
  IInjectionReady* Ready = nullptr;
  std::shared_ptr<bool> Life;

  template <class T> static InjectSubject Of(T* obj) {
    return {Detail::Erase(obj), Detail::KeyOf<std::remove_cv_t<T>>(), Detail::As<IInjectionReady>(obj),
            Detail::LifeOf(obj)};
  }
  bool Alive() const { return Detail::IsAlive(Life); }
};

struct PendingInjection {
  InjectSubject Obj;
  const InjectFieldInfo* Field = nullptr;
};

class Injector {
public:
  Injector() = default;
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  // Binds obj under T (its own class when T is omitted), by id when id is not empty, then
  // fills every pending point that the binding satisfies and tells the objects now ready.
  template <class T = void, class U> void Bind(U* obj, std::string_view id = {}) { Bind(BindInfo::Of<T>(obj), id); }
  void Bind(const BindInfo& info, std::string_view id);

  // Removes a binding of obj under T; throws when there is none.
  template <class T = void, class U> void Unbind(U* obj) { Unbind(BindInfo::Of<T>(obj)); }
  void Unbind(const BindInfo& info);

  template <class T> T* Get(std::string_view id = {}) const {
    return static_cast<T*>(Find(Detail::KeyOf<std::remove_cv_t<T>>(), id));
  }

  // Fills what can be filled now; the rest waits for later bindings. OnReady runs at once
  // when nothing of obj is pending.
  template <class T> void Inject(T* obj) {
    if (!obj) throw InjectionError(fmt::format("Cannot inject a null object of type {0}", Detail::KeyOf<T>().Name));
    Inject(InjectSubject::Of(obj), InjectTypeCache::GetInjectFieldInfos<std::remove_cv_t<T>>());
  }

  // A new, injected (not bound) T.
  template <class T> std::unique_ptr<T> Instantiate() {
    auto obj = std::make_unique<T>();
    Inject(obj.get());
    return obj;
  }

  // Logs every pending injection as an error; true when there is none.
  bool HasResolvedAll();

  // Forgets what an object (its address as the class it was injected as) still waits for: its
  // owner calls this before freeing a plain object that may have unfilled points. Engine
  // objects are forgotten by themselves once destroyed.
  void CancelPending(const void* self);

  size_t PendingCount() const { return _pendingInjections.size(); }

private:
  void* Find(Engine::TypeKey type, std::string_view id) const;
  void Inject(const InjectSubject& subject, std::span<const InjectFieldInfo> points);
  bool TryResolveField(const InjectSubject& subject, const InjectFieldInfo& point);
  bool IsPending(const void* self) const;
  bool IsPending(const void* self, const InjectFieldInfo* point) const;
  void ResolvePending();
  void NotifyResolved();

  Registry _registry;
  IdRegistry _idRegistry;
  std::vector<PendingInjection> _pendingInjections;
  // First in, first out; a vector and a read position keep its buffer across binds.
  std::vector<InjectSubject> _resolvedQueue;
  size_t _resolvedHead = 0;
};

} // namespace Kiv::Injection
