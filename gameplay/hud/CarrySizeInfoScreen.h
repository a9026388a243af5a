#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UIScreen.h"

#include <string>

namespace Engine {
class Camera;
class GameObject;
class Label;
class Slider;
class Transform;
} // namespace Engine
namespace Kiv::UI {
class WorldTargetPin;
}

namespace Gameplay {
class HeroPickUpController;
namespace Stats {
class ICarrySizeStatOwner;
}
} // namespace Gameplay

namespace Gameplay::UI {

// The load against the carry limit, pinned above the hero: shown while something is carried,
// as a count and a filling slider, or as "full" once the limit is reached. It refreshes when
// the hero grabs or delivers and when it starts; a drop leaves it as it was until the next.
class CarrySizeInfoScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(CarrySizeInfoScreen);

public:
  // Editor-set. The count label's text when the screen is made is its format: {0} carried,
  // {1} the carry size.
  Engine::Handle<Engine::Slider> slider;
  Engine::Handle<Engine::Label> grabbedCountText;
  Engine::Handle<Engine::GameObject> fullGroup;
  Engine::Handle<Engine::GameObject> progressGroup;
  Engine::Handle<Engine::GameObject> container;
  Engine::Handle<Kiv::UI::WorldTargetPin> worldTargetPin;

  void Refresh();

  void Start() override;
  void OnDestroy() override;

protected:
  void OnCreated() override;

private:
  HeroPickUpController* _heroPickUpController = nullptr;
  Engine::Transform* _target = nullptr;
  const Stats::ICarrySizeStatOwner* _carrySizeStatOwner = nullptr;
  Engine::Camera* _mainCamera = nullptr;
  std::string _grabbedCountLabel;
  Engine::Handle<HeroPickUpController> _hero;
  Engine::EventToken _grabToken = 0;
  Engine::EventToken _acquireAllToken = 0;
};

KIV_INJECT_POINTS(CarrySizeInfoScreen, void, KIV_INJECT(_heroPickUpController),
                  KIV_INJECT(_target, InjectConstant::CarrySizeInfoTarget), KIV_INJECT(_carrySizeStatOwner),
                  KIV_INJECT(_mainCamera));

} // namespace Gameplay::UI
