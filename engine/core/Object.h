#pragma once
#include <memory>
#include <string>

namespace Engine {

/// Base of game objects and components: a name and a life token that handles watch.
class Object {
public:
  /// Alive from the start.
  Object() : _life(std::make_shared<bool>(true)) {}
  /// Turns the life token false, so handles read null.
  virtual ~Object() { *_life = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True until destruction is requested; shared with handles so they outlive the object.
  const std::shared_ptr<bool>& LifeToken() const { return _life; }
  /// False once destruction was requested (the object still exists until the frame ends).
  bool IsAlive() const { return *_life; }

protected:
  /// Destruction was requested: handles read null from now on.
  void MarkDestroyed() { *_life = false; }

private:
  std::shared_ptr<bool> _life;
};

/// A reference that can outlive its target: it reads null as soon as the target is destroyed.
template <typename T> class Handle {
public:
  /// Points at nothing.
  Handle() = default;
  /// Points at nothing.
  Handle(std::nullptr_t) {}
  /// Watches target's life token; null points at nothing.
  Handle(T* target) : _target(target), _life(target ? target->LifeToken() : nullptr) {}

  /// The target, or null once its destruction was requested.
  T* Get() const { return _life && *_life ? _target : nullptr; }
  /// The target; null when it is gone.
  T* operator->() const { return Get(); }
  /// The target; check first, a gone target dereferences null.
  T& operator*() const { return *Get(); }
  /// True while the target is alive.
  explicit operator bool() const { return Get() != nullptr; }
  /// Same live target, or both gone.
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  /// The live target is p (a gone target equals null).
  bool operator==(const T* p) const { return Get() == p; }
  /// Points at nothing.
  void Reset() {
    _target = nullptr;
    _life.reset();
  }

private:
  T* _target = nullptr;
  std::shared_ptr<bool> _life;
};

} // namespace Engine
