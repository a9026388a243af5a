/*
 * Hands setup to the project initializer as a callback, and on destruction notifies the
 * initializer before the subclass tears down.
 */
#include "frame/Context.h"

#include "frame/ProjectInitializer.h"

namespace Kiv::ContextManagement {

void Context::Awake() {
  ProjectInitializer::Instance().Initialize([this] { OnSetup(); });
}

void Context::Start() { OnPostSetup(); }

void Context::OnDestroy() {
  ProjectInitializer::Instance().NotifyContextDestroyed(&GetGameObject());
  OnContextDestroy();
}

} // namespace Kiv::ContextManagement
