#include "frame/InjectionContainer.h"

namespace Kiv::Injection {
namespace {
std::unique_ptr<InjectionContainer>& Current() {
  static std::unique_ptr<InjectionContainer> current;
  return current;
}
} // namespace

InjectionContainer& InjectionContainer::Instance() {
  if (!Current()) Reset();
  return *Current();
}

void InjectionContainer::Reset() { Current().reset(new InjectionContainer()); }

} // namespace Kiv::Injection
