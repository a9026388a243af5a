#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/InjectionContainer.h"

#include <string>
#include <string_view>

namespace Gameplay {

namespace Data {
struct MapData;
}
class ObjectiveInitializer;

// One objective of the objective list (configuration): which controller serves it and how it
// reads in one line. A kind derives from ObjectiveDataOf<its controller>.
class ObjectiveData {
public:
  static constexpr std::string_view AssetKind = "objective";

  std::string name;
  // The inline sprite that stands for the objective in rich-text labels.
  std::string fontSpriteName;
  // The cave this objective is played in; none plays the run's default.
  const Data::MapData* mapData = nullptr;

  ObjectiveData() = default;
  ObjectiveData(const ObjectiveData&) = delete;
  ObjectiveData& operator=(const ObjectiveData&) = delete;
  virtual ~ObjectiveData() = default;

  const std::string& FontSpriteName() const { return fontSpriteName; }
  const Data::MapData* MapData() const { return mapData; }

  // Makes, injects and initialises this objective's controller under container.
  virtual ObjectiveInitializer& CreateCommand(Engine::Transform& container) const = 0;
  virtual std::string GetDescription() const = 0;
};

// Ties a data kind to exactly one controller kind T.
template <class T> class ObjectiveDataOf : public ObjectiveData {
public:
  ObjectiveInitializer& CreateCommand(Engine::Transform& container) const override {
    Engine::GameObject* go = Engine::GameObject::Create(std::string(T::ObjectName), &container);
    T* controller = go->AddComponent<T>();
    Kiv::Injection::InjectionContainer::Instance().Injector().Inject(controller);
    controller->Initialize(this);
    return *controller;
  }
};

} // namespace Gameplay
