#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Names one subscription; 0 is never handed out.
using EventToken = uint64_t;

/// A typed multicast callback. Handlers run in subscription order. A handler may unsubscribe
/// itself or others while the event is being raised; handlers added during a raise first run
/// on the next raise.
template <typename... Args> class Event {
public:
  /// What a subscriber gives.
  using Handler = std::function<void(Args...)>;

  /// Room for a few handlers from the start: a pooled object's events take their
  /// subscribers in play without allocating.
  Event() {
    _handlers.reserve(ReservedHandlers);
    _added.reserve(ReservedAdded);
  }

  /// Adds a handler after the others; keep the token to unsubscribe.
  EventToken Subscribe(Handler handler) {
    EventToken token = ++_nextToken;
    // During a raise the running handlers must stay where they are; newcomers wait apart.
    (_raising == 0 ? _handlers : _added).push_back({token, std::move(handler)});
    return token;
  }

  /// Unsubscribing an unknown or zero token does nothing.
  void Unsubscribe(EventToken token) {
    if (token == 0) return;
    for (auto* list : {&_handlers, &_added}) {
      for (auto& entry : *list) {
        if (entry.Token != token) continue;
        entry.Token = 0;
        if (_raising == 0) Compact();
        return;
      }
    }
  }

  /// Unsubscribes every handler, also during a raise.
  void Clear() {
    for (auto& entry : _handlers) entry.Token = 0;
    for (auto& entry : _added) entry.Token = 0;
    if (_raising == 0) Compact();
  }

  /// True when no handler is subscribed.
  bool Empty() const {
    for (const auto* list : {&_handlers, &_added})
      for (const auto& entry : *list)
        if (entry.Token != 0) return false;
    return true;
  }

  /// Calls every handler subscribed before the raise, in order.
  void Raise(Args... args) {
    RaiseWith([&](Handler& fn) { fn(args...); });
  }

  /// Raises by calling invoke(handler) for each handler, so that a caller can guard every
  /// call on its own. A handler that throws ends the raise but leaves the event usable.
  template <typename Invoke> void RaiseWith(Invoke&& invoke) { RaiseEach(invoke, false); }
  /// The same, and the handlers it reached are dropped: one-shot callbacks. Handlers added
  /// meanwhile stay for the next raise.
  template <typename Invoke> void RaiseOnceWith(Invoke&& invoke) { RaiseEach(invoke, true); }

private:
  static constexpr size_t ReservedHandlers = 4;
  // A pooled object handed out again while its own event is being raised subscribes here.
  static constexpr size_t ReservedAdded = 2;
  struct Entry {
    EventToken Token;
    Handler Fn;
  };
  struct RaiseScope {
    explicit RaiseScope(Event& e) : Owner(e) { ++Owner._raising; }
    ~RaiseScope() {
      if (--Owner._raising == 0) Owner.Compact();
    }
    Event& Owner;
  };
  template <typename Invoke> void RaiseEach(Invoke& invoke, bool consume) {
    RaiseScope scope(*this);
    const size_t count = _handlers.size();
    for (size_t i = 0; i < count; ++i) {
      if (_handlers[i].Token == 0) continue;
      if (consume) _handlers[i].Token = 0;
      // Nothing is added to or erased from _handlers until the outermost raise is over.
      invoke(_handlers[i].Fn);
    }
  }
  // Both lists keep their capacity, so a steady churn of subscriptions stops allocating.
  void Compact() {
    std::erase_if(_handlers, [](const Entry& e) { return e.Token == 0; });
    for (Entry& e : _added)
      if (e.Token != 0) _handlers.push_back(std::move(e));
    _added.clear();
  }
  std::vector<Entry> _handlers;
  std::vector<Entry> _added; // subscribed during a raise
  EventToken _nextToken = 0;
  int _raising = 0;
};

/// Unsubscribes when it goes out of scope; handy for components tied to an event's lifetime.
/// The event must outlive it.
template <typename... Args> class ScopedSubscription {
public:
  /// Holds no subscription.
  ScopedSubscription() = default;
  /// Subscribes h to e until this is reset, reassigned or destroyed.
  ScopedSubscription(Event<Args...>& e, typename Event<Args...>::Handler h)
      : _event(&e), _token(e.Subscribe(std::move(h))) {}
  /// Takes over o's subscription.
  ScopedSubscription(ScopedSubscription&& o) noexcept : _event(o._event), _token(std::exchange(o._token, 0)) {}
  /// Drops its own subscription and takes over o's.
  ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
    Reset();
    _event = o._event;
    _token = std::exchange(o._token, 0);
    return *this;
  }
  ~ScopedSubscription() { Reset(); }
  /// Unsubscribes now; a second call does nothing.
  void Reset() {
    if (_event && _token) _event->Unsubscribe(_token);
    _token = 0;
  }

private:
  Event<Args...>* _event = nullptr;
  EventToken _token = 0;
};

} // namespace Engine
