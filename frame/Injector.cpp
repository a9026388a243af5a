/*
 * Fills injection points from two registries, one for bindings without an id and one for those
 * with. Inject tries each point at once and parks unmatched ones in _pendingInjections. Bind
 * retries that list, moves objects whose last point was just filled to _resolvedQueue, and then
 * drains the queue by calling OnReady, so the points a binding satisfies are set before the
 * callbacks run.
 */
#include "frame/Injector.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Kiv::Injection {

void Injector::Bind(const BindInfo& info, std::string_view id) {
  // A null binding would "fill" points with nothing and report them ready.
  if (!info.Obj) throw InjectionError(fmt::format("Cannot bind a null object as {0}", info.Type.Name));
  if (id.empty())
    _registry.Add(info.Obj, info.Type);
  else
    _idRegistry.Add(info.Obj, info.Type, id);
  ResolvePending();
  NotifyResolved();
}

void Injector::Unbind(const BindInfo& info) {
  // The id registry is searched only when the plain one had no match, so an object bound both ways
  // takes two calls.
  if (!_registry.Remove(info.Obj, info.Type) && !_idRegistry.Remove(info.Obj, info.Type))
    throw InjectionError(fmt::format("Object of type {0} was not registered for injection", info.Concrete.Name));
  if (info.Unbindable && Detail::IsAlive(info.Life)) info.Unbindable->OnUnbind();
}

void* Injector::Find(Engine::TypeKey type, std::string_view id) const {
  return id.empty() ? _registry.Get(type) : _idRegistry.Get(type, id);
}

void Injector::Inject(const InjectSubject& subject, std::span<const InjectFieldInfo> points) {
  for (const InjectFieldInfo& point : points) TryResolveField(subject, point);
  if (IsPending(subject.Self)) return;
  if (subject.Ready) subject.Ready->OnReady();
}

bool Injector::TryResolveField(const InjectSubject& subject, const InjectFieldInfo& point) {
  if (void* found = Find(point.Type, point.Id)) {
    point.Set(subject.Self, found);
    return true;
  }
  // Injecting an object again must not queue the same point twice. The stored address stays valid
  // because InjectTypeCache keeps the points in static vectors.
  if (!IsPending(subject.Self, &point)) _pendingInjections.push_back({subject, &point});
  return false;
}

bool Injector::IsPending(const void* self) const {
  return std::any_of(_pendingInjections.begin(), _pendingInjections.end(),
                     [self](const PendingInjection& p) { return p.Obj.Self == self; });
}

bool Injector::IsPending(const void* self, const InjectFieldInfo* point) const {
  return std::any_of(_pendingInjections.begin(), _pendingInjections.end(),
                     [self, point](const PendingInjection& p) { return p.Obj.Self == self && p.Field == point; });
}

void Injector::ResolvePending() {
  // Walking from the back lets the erase leave the indices still to visit unchanged. For an object
  // waiting on two types, the first matching Bind erases one entry and IsPending stays true; the
  // second erases the last and queues the object.
  for (size_t i = _pendingInjections.size(); i-- > 0;) {
    PendingInjection& pending = _pendingInjections[i];
    const bool alive = pending.Obj.Alive();
    void* found = alive ? Find(pending.Field->Type, pending.Field->Id) : nullptr;
    if (alive && !found) continue;
    if (found) pending.Field->Set(pending.Obj.Self, found);
    InjectSubject subject = std::move(pending.Obj);
    _pendingInjections.erase(_pendingInjections.begin() + static_cast<std::ptrdiff_t>(i));
    if (found && subject.Ready && !IsPending(subject.Self)) _resolvedQueue.push_back(std::move(subject));
  }
}

void Injector::NotifyResolved() {
  // An OnReady that binds again runs a nested Bind, which drains this same queue.
  while (_resolvedHead < _resolvedQueue.size()) {
    // Moved out with the head already advanced, because a nested Bind may grow or clear the queue
    // and must not notify this subject again.
    InjectSubject subject = std::move(_resolvedQueue[_resolvedHead++]);
    if (subject.Alive()) subject.Ready->OnReady();
  }
  _resolvedQueue.clear();
  _resolvedHead = 0;
}

bool Injector::HasResolvedAll() {
  std::erase_if(_pendingInjections, [](const PendingInjection& p) { return !p.Obj.Alive(); });
  for (const PendingInjection& pending : _pendingInjections)
    Engine::Log::Error("Class {0} is missing injection of type {1}", pending.Obj.Type.Name, pending.Field->Type.Name);
  return _pendingInjections.empty();
}

void Injector::CancelPending(const void* self) {
  std::erase_if(_pendingInjections, [self](const PendingInjection& p) { return p.Obj.Self == self; });
  // Entries before _resolvedHead were already handed out; leaving them keeps that index valid when
  // this is called from inside an OnReady.
  auto waiting = _resolvedQueue.begin() + static_cast<std::ptrdiff_t>(_resolvedHead);
  _resolvedQueue.erase(
      std::remove_if(waiting, _resolvedQueue.end(), [self](const InjectSubject& s) { return s.Self == self; }),
      _resolvedQueue.end());
}

} // namespace Kiv::Injection
