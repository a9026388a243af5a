#pragma once
#include "engine/core/Component.h"
#include "frame/BindInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Kiv::Injection {

class Injector;

// Binds scene objects into the application injector when created and unbinds them, in the
// same order, when destroyed. Scene builders list the objects with Add; an entry added after
// creation is bound at once.
class AutoBinder : public Engine::Component {
public:
  // Binds component under its own class (or under T when given), with id when not empty.
  template <class T = void, class U> AutoBinder& Add(U* component, std::string id = {}) {
    _infos.push_back({BindInfo::Of<T>(component), std::move(id)});
    if (_injector) BindEntry(_infos.back());
    return *this;
  }

  void Awake() override;
  void OnDestroy() override;

private:
  struct Entry {
    BindInfo Behaviour;
    std::string Id;
    bool Bound = false;
  };
  void BindEntry(Entry& entry);

  std::vector<Entry> _infos;
  std::shared_ptr<Injector> _injector;
};

} // namespace Kiv::Injection
