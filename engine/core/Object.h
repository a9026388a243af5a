#pragma once
#include <memory>
#include <string>

namespace Engine {

// Base of game objects and components: a name and a life token that handles watch.
class Object {
public:
  Object() : _life(std::make_shared<bool>(true)) {}
  virtual ~Object() { *_life = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<bool>& LifeToken() const { return _life; }
  // False once destruction was requested (the object still exists until the frame ends).
  bool IsAlive() const { return *_life; }

protected:
  void MarkDestroyed() { *_life = false; }

private:
  std::shared_ptr<bool> _life;
};

// A reference that can outlive its target: it reads null as soon as the target is destroyed.
template <typename T> class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _life(target ? target->LifeToken() : nullptr) {}

  T* Get() const { return _life && *_life ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    _target = nullptr;
    _life.reset();
  }

private:
  T* _target = nullptr;
  std::shared_ptr<bool> _life;
};

} // namespace Engine
