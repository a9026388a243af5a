#include "frame/InjectionContainer.h"

#include "engine/core/Runtime.h"

namespace Kiv::Injection {
namespace {
// The runtime owns the container, so a runtime reset starts with an empty injector.
struct Holder {
  std::unique_ptr<InjectionContainer> Current;
};
std::unique_ptr<InjectionContainer>& Current() { return Engine::Runtime::Current().Part<Holder>().Current; }
} // namespace

InjectionContainer& InjectionContainer::Instance() {
  if (!Current()) Reset();
  return *Current();
}

void InjectionContainer::Reset() { Current().reset(new InjectionContainer()); }

} // namespace Kiv::Injection
