#pragma once
#include "engine/core/TypeKey.h"
#include "frame/InjectFieldInfo.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// How a class declares its injection points (see Injector.h for an example).
//   KIV_INJECTABLE(Class);                       inside the class: lets the points name its slots
//   KIV_INJECT_POINTS(Class, Base, points...);   after the class, in the class's namespace
// Each point is KIV_INJECT(slot) or KIV_INJECT(slot, id); a slot is a raw pointer member and
// an id is anything a std::string_view is made from. Base is the class whose points come next
// (void when there is none; use an alias for a name with commas). Put the list in the class's
// header, right after the class, so every user sees the same points. Public slots are detected
// here and never filled.
#define KIV_INJECTABLE(Class) friend struct KivInjectAccess_##Class

#define KIV_INJECT(...) (__VA_ARGS__)

#define KIV_INJECT_POINTS(Class, Base, ...)                                                                            \
  struct KivInjectAccess_##Class {                                                                                     \
    using Declaring = Class;                                                                                           \
    using Parent = Base;                                                                                               \
    static constexpr auto Members = std::tuple{KIV_DETAIL_FOR_EACH(KIV_DETAIL_MEMBER, Class, __VA_ARGS__)};            \
    static constexpr std::size_t Count = std::tuple_size_v<std::remove_const_t<decltype(Members)>>;                    \
    static constexpr std::array<std::string_view, Count> Names{                                                        \
        KIV_DETAIL_FOR_EACH(KIV_DETAIL_NAME, Class, __VA_ARGS__)};                                                     \
    static std::array<std::string_view, Count> Ids() {                                                                 \
      return {KIV_DETAIL_FOR_EACH(KIV_DETAIL_ID, Class, __VA_ARGS__)};                                                 \
    }                                                                                                                  \
  };                                                                                                                   \
  /* Outside the class and not its friend, so only public slots are reachable from here. */                            \
  constexpr std::array<bool, KivInjectAccess_##Class::Count> KivInjectPublicSlots(KivInjectAccess_##Class*) {          \
    return {KIV_DETAIL_FOR_EACH(KIV_DETAIL_PUBLIC, Class, __VA_ARGS__)};                                               \
  }                                                                                                                    \
  inline KivInjectAccess_##Class KivInjectAccessOf(Class*) { return {}; }                                              \
  static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, Class>, #Base " is not a base class of " #Class)

// A preprocessor loop over the points (up to 64 per class).
#define KIV_DETAIL_PARENS ()
#define KIV_DETAIL_RESCAN(...)                                                                                         \
  KIV_DETAIL_RESCAN3(KIV_DETAIL_RESCAN3(KIV_DETAIL_RESCAN3(KIV_DETAIL_RESCAN3(__VA_ARGS__))))
#define KIV_DETAIL_RESCAN3(...)                                                                                        \
  KIV_DETAIL_RESCAN2(KIV_DETAIL_RESCAN2(KIV_DETAIL_RESCAN2(KIV_DETAIL_RESCAN2(__VA_ARGS__))))
#define KIV_DETAIL_RESCAN2(...)                                                                                        \
  KIV_DETAIL_RESCAN1(KIV_DETAIL_RESCAN1(KIV_DETAIL_RESCAN1(KIV_DETAIL_RESCAN1(__VA_ARGS__))))
#define KIV_DETAIL_RESCAN1(...) __VA_ARGS__
#define KIV_DETAIL_FOR_EACH(macro, fixed, ...)                                                                         \
  __VA_OPT__(KIV_DETAIL_RESCAN(KIV_DETAIL_FOR_EACH_STEP(macro, fixed, __VA_ARGS__)))
#define KIV_DETAIL_FOR_EACH_STEP(macro, fixed, point, ...)                                                             \
  macro(fixed, point) __VA_OPT__(KIV_DETAIL_FOR_EACH_AGAIN KIV_DETAIL_PARENS(macro, fixed, __VA_ARGS__))
#define KIV_DETAIL_FOR_EACH_AGAIN() KIV_DETAIL_FOR_EACH_STEP

#define KIV_DETAIL_UNPAREN(...) __VA_ARGS__
#define KIV_DETAIL_APPLY(macro, ...) macro(__VA_ARGS__)
#define KIV_DETAIL_MEMBER(Class, point) KIV_DETAIL_APPLY(KIV_DETAIL_MEMBER_, Class, KIV_DETAIL_UNPAREN point)
#define KIV_DETAIL_MEMBER_(Class, slot, ...) &Class::slot,
#define KIV_DETAIL_NAME(Class, point) KIV_DETAIL_APPLY(KIV_DETAIL_NAME_, Class, KIV_DETAIL_UNPAREN point)
#define KIV_DETAIL_NAME_(Class, slot, ...) std::string_view{#slot},
#define KIV_DETAIL_ID(Class, point) KIV_DETAIL_APPLY(KIV_DETAIL_ID_, Class, KIV_DETAIL_UNPAREN point)
#define KIV_DETAIL_ID_(Class, slot, ...) std::string_view{__VA_ARGS__},
#define KIV_DETAIL_PUBLIC(Class, point) KIV_DETAIL_APPLY(KIV_DETAIL_PUBLIC_, Class, KIV_DETAIL_UNPAREN point)
#define KIV_DETAIL_PUBLIC_(Class, slot, ...)                                                                           \
  []<class KivT>(KivT*) {                                                                                              \
    return requires { &KivT::slot; };                                                                                  \
  }(static_cast<Class*>(nullptr)),

namespace Kiv::Injection::Detail {

// KivInjectAccessOf and KivInjectPublicSlots are found by argument-dependent lookup next to each
// declaring class. True when T or one of its bases declared points; the nearest one wins.
template <class T>
concept DeclaresPoints = requires(T* obj) {
  KivInjectAccessOf(obj);
};
template <class T> using AccessOf = decltype(KivInjectAccessOf(static_cast<T*>(nullptr)));

template <class> struct MemberTraits;
template <class O, class F> struct MemberTraits<F O::*> {
  using Owner = O;
  using Slot = F;
};

template <class Self, auto Member> void SetSlot(void* self, void* value) {
  using Traits = MemberTraits<decltype(Member)>;
  typename Traits::Owner* owner = static_cast<Self*>(self);
  owner->*Member = static_cast<typename Traits::Slot>(value);
}

template <class Self, auto Member, bool IsPublic>
void AddPoint(std::vector<InjectFieldInfo>& out, std::string_view id, std::string_view name) {
  using Slot = typename MemberTraits<decltype(Member)>::Slot;
  static_assert(std::is_pointer_v<Slot>, "an injection point is a raw pointer member (T*)");
  if constexpr (!IsPublic)
    out.push_back({Engine::TypeKeyOf<std::remove_cv_t<std::remove_pointer_t<Slot>>>(), std::string(id), name,
                   &SetSlot<Self, Member>});
}

// Appends the points of Access's class, then those of its bases; setters take a Self*.
template <class Self, class Access> void CollectPoints(std::vector<InjectFieldInfo>& out) {
  const auto ids = Access::Ids();
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (AddPoint<Self, std::get<I>(Access::Members), KivInjectPublicSlots(static_cast<Access*>(nullptr))[I]>(
         out, ids[I], Access::Names[I]),
     ...);
  }
  (std::make_index_sequence<Access::Count>{});
  using Parent = typename Access::Parent;
  if constexpr (!std::is_void_v<Parent> && DeclaresPoints<Parent>) CollectPoints<Self, AccessOf<Parent>>(out);
}

} // namespace Kiv::Injection::Detail
