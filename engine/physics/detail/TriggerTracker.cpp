/*
 * Compares the overlaps reported during a physics step with those kept from the step before and
 * sends the differences out as callbacks. Found collects raw pairs; EndStep merges them into the
 * sorted _pairs and _exits lists, dispatches, and then drops dead entries. A callback may call
 * back into Remove, so pairs are marked dead while _busy is above zero and erased once it is back
 * at zero.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

void TriggerTracker::Reserve(size_t pairs) {
  _pairs.reserve(pairs);
  _found.reserve(pairs);
  _next.reserve(pairs);
  _exits.reserve(pairs);
}

void TriggerTracker::Found(Collider& a, Collider& b) {
  // Canonical order by creation id keeps dispatch deterministic for a given seed.
  if (a._id < b._id)
    _found.push_back({&a, &b, a._id, b._id});
  else
    _found.push_back({&b, &a, b._id, a._id});
}

void TriggerTracker::EndStep() {
  Merge();
  ++_busy;
  Dispatch();
  --_busy;
  Compact();
}

// Walks two lists sorted by id pair side by side. With _pairs (1,2),(1,3) and _found (1,3),(2,4),
// pair (1,2) goes to _exits, (1,3) is carried over and (2,4) is added as new.
void TriggerTracker::Merge() {
  std::sort(_found.begin(), _found.end());
  _found.erase(std::unique(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
               _found.end());
  _next.clear();
  _exits.clear();
  size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _found.size()) {
    if (j == _found.size() || (i < _pairs.size() && _pairs[i] < _found[j])) {
      _exits.push_back(_pairs[i++]);
    } else if (i == _pairs.size() || _found[j] < _pairs[i]) {
      _next.push_back(_found[j++]);
    } else {
      // The old entry is kept because its Entered flag is what turns the next callback into Stay.
      _next.push_back(_pairs[i++]);
      ++j;
    }
  }
  _pairs.swap(_next);
}

void TriggerTracker::Dispatch() {
  // Index loops: callbacks may disable colliders, which marks pairs dead but never moves them.
  for (size_t i = 0; i < _exits.size(); ++i) {
    if (_exits[i].Dead) continue;
    // Set before the callbacks, so a Remove made from one of them does not deliver this exit
    // again.
    _exits[i].Dead = true;
    Deliver(Kind::Exit, _exits[i]);
  }
  for (size_t i = 0; i < _pairs.size(); ++i) {
    Pair& p = _pairs[i];
    if (p.Dead) continue;
    const bool entered = p.Entered;
    // Set before delivery, so a collider removed inside its own Enter callback still gets an Exit.
    p.Entered = true;
    Deliver(entered ? Kind::Stay : Kind::Enter, p);
  }
  _exits.clear();
}

void TriggerTracker::Compact() {
  if (_busy == 0) std::erase_if(_pairs, [](const Pair& p) { return p.Dead; });
}

void TriggerTracker::Remove(Collider& collider, Rigidbody* body) {
  ++_busy;
  auto exitPairsOf = [&](std::vector<Pair>& pairs, bool onlyEntered) {
    for (size_t i = 0; i < pairs.size(); ++i) {
      Pair& p = pairs[i];
      if (p.Dead || (p.A != &collider && p.B != &collider)) continue;
      p.Dead = true;
      if (p.Entered || !onlyEntered) Deliver(Kind::Exit, p, &collider, body);
    }
  };
  exitPairsOf(_pairs, true);
  exitPairsOf(_exits, false); // separated this step, exit not yet delivered
  --_busy;
  Compact();
}

void TriggerTracker::Deliver(Kind kind, const Pair& pair, const Collider* removed, Rigidbody* removedBody) {
  // For the removed collider the body passed by the caller is used instead of its _body field.
  Rigidbody* bodyA = pair.A == removed ? removedBody : pair.A->_body;
  Rigidbody* bodyB = pair.B == removed ? removedBody : pair.B->_body;
  DeliverSide(kind, *pair.A, bodyA, *pair.B);
  // Enter and Stay stop once a callback took a side out; an exit always reaches both.
  if (kind != Kind::Exit && pair.Dead) return;
  DeliverSide(kind, *pair.B, bodyB, *pair.A);
}

void TriggerTracker::DeliverSide(Kind kind, Collider& self, Rigidbody* selfBody, Collider& other) {
  auto deliverObject = [&](GameObject& go) {
    const auto& components = go.Components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (c->IsActiveAndEnabled()) DeliverTo(kind, *c, other);
    }
  };
  GameObject& own = self.GetGameObject();
  deliverObject(own);
  // A collider on its body's own object is told once, not twice.
  if (selfBody && &selfBody->GetGameObject() != &own) deliverObject(selfBody->GetGameObject());
}

void TriggerTracker::DeliverTo(Kind kind, Component& component, Collider& other) {
  switch (kind) {
  case Kind::Enter:
    component.OnTriggerEnter(other);
    break;
  case Kind::Stay:
    component.OnTriggerStay(other);
    break;
  case Kind::Exit:
    component.OnTriggerExit(other);
    break;
  }
}

} // namespace Engine
