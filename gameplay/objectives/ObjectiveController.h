#pragma once
#include "frame/IInjectionReady.h"
#include "gameplay/objectives/ObjectiveInitializer.h"

#include <typeinfo>

namespace Gameplay {

// A controller for data kind T. Its work begins once it has started (the frame after it was
// made, when Initialize has run) and its injections are filled, whichever comes last.
template <class T> class ObjectiveController : public ObjectiveInitializer, public Kiv::Injection::IInjectionReady {
public:
  // A record of another kind is an error; none is kept as none.
  void Initialize(const ObjectiveData* objectiveData) override {
    if (objectiveData && !dynamic_cast<const T*>(objectiveData)) throw std::bad_cast();
    _objectiveData = static_cast<const T*>(objectiveData);
  }

  void Start() override {
    _started = true;
    TryBegin();
  }
  void OnReady() override {
    _ready = true;
    TryBegin();
  }

protected:
  const T* ObjectiveData() const { return _objectiveData; }
  bool HasBegun() const { return _begun; }
  // Subscribes to the progress source, opens the screens and draws the first progress.
  virtual void Begin() = 0;

private:
  void TryBegin() {
    if (!_started || !_ready || _begun) return;
    _begun = true;
    Begin();
  }

  const T* _objectiveData = nullptr;
  bool _started = false;
  bool _ready = false;
  bool _begun = false;
};

} // namespace Gameplay
