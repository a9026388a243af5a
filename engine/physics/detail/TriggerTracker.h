#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider;
class Component;
class Rigidbody;

// Turns the trigger overlaps found in each step into Enter (first step), Stay (later steps)
// and Exit (separated, or a side left the world) callbacks, delivered once per pair and step
// to the components of both colliders' objects and of their rigidbodies' objects.
class TriggerTracker {
public:
  void Reserve(size_t pairs);
  void BeginStep() { _found.clear(); }
  void Found(Collider& a, Collider& b);
  void EndStep();
  // A collider left the world: its entered pairs exit now, while it still exists. body is
  // the rigidbody it belonged to.
  void Remove(Collider& collider, Rigidbody* body);
  size_t PairCount() const { return _pairs.size(); }

private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Collider* A;
    Collider* B;
    uint64_t IdA, IdB;
    bool Entered = false;
    bool Dead = false;
    bool operator<(const Pair& o) const { return IdA != o.IdA ? IdA < o.IdA : IdB < o.IdB; }
    bool SameAs(const Pair& o) const { return IdA == o.IdA && IdB == o.IdB; }
  };

  void Merge();
  void Dispatch();
  void Compact();
  void Deliver(Kind kind, const Pair& pair, const Collider* removed = nullptr, Rigidbody* removedBody = nullptr);
  static void DeliverSide(Kind kind, Collider& self, Rigidbody* selfBody, Collider& other);
  static void DeliverTo(Kind kind, Component& component, Collider& other);

  std::vector<Pair> _pairs;
  std::vector<Pair> _found;
  std::vector<Pair> _next;
  std::vector<Pair> _exits;
  int _busy = 0;
};

} // namespace Engine
