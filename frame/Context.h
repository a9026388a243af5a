#pragma once
#include "engine/core/Component.h"

namespace Kiv::ContextManagement {

// One per scene. On creation it makes sure the project context exists (which is set up first),
// then sets itself up; it finishes setting up when it starts, and tears down when destroyed.
// A subclass's editor-set members must be in place before the component awakes: pass them to
// its constructor, or add it to an inactive object and activate that afterwards.
class Context : public Engine::Component {
public:
  void Awake() final;
  void Start() final;
  void OnDestroy() final;

protected:
  virtual void OnSetup() {}
  virtual void OnPostSetup() {}
  virtual void OnContextDestroy() {}
};

} // namespace Kiv::ContextManagement
