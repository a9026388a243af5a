#pragma once
#include "content/config/ConfigAssets.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "frame/InjectionContainer.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/tiles/IOpenCells.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/input/SingleJoystick.h"

namespace TestSupport {

// The shipped hero, its pick-up manager and the camp's pad at (20, 0, 0), cloned from their
// templates with the shipped tuning in an empty cave with gravity, as the gameplay scene has
// them. Building it resets the runtime; so does tearing it down. The injector keeps the
// addresses of the stats and the currency, so a rig stays where it was made.
struct ShippedHeroRig {
  // Nothing but open air: the drill may hit whatever it touches.
  struct OpenAir final : Gameplay::IOpenCells {
    bool IsOpen(Gameplay::IntVec2) const override { return true; }
  };

  Gameplay::Stats::HeroStat stats;
  OpenAir openAir;
  Kiv::Currency::CurrencyModel currency;
  Kiv::Inputs::SingleJoystick* joystick = nullptr;
  Gameplay::PickUpManager* manager = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Gameplay::HeroPickUpController* carry = nullptr;

  ShippedHeroRig() {
    Engine::Runtime::Reset();
    Engine::Tweens::Install();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    Content::LoadConfigAssets(Content::ConfigDirectory());
    Content::RegisterTileTemplates();
    Content::RegisterHeroTemplates();
    BindShared(Content::ConfigAssets());
    CloneHeroTemplates();
  }
  ~ShippedHeroRig() {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
  }
  ShippedHeroRig(const ShippedHeroRig&) = delete;
  ShippedHeroRig& operator=(const ShippedHeroRig&) = delete;

private:
  void BindShared(const Kiv::Config::ConfigRegistry& assets) {
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind<Gameplay::IGameplayConfig>(&assets.Get<Gameplay::GameplayConfigData>("gameplay"));
    injector.Bind<Gameplay::IHeroData>(&assets.Get<Gameplay::HeroData>("hero"));
    injector.Bind<Gameplay::Stats::ICarrySizeStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IDrillStrengthStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IDrillStrengthMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::ICarryStrengthMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::Stats::IMotionSpeedMultiplierStatOwner>(&stats);
    injector.Bind<Gameplay::IOpenCells>(&openAir);
    injector.Bind(&currency, Gameplay::InjectConstant::ResourceCurrency);
    joystick = Engine::GameObject::Create("Joystick")->AddComponent<Kiv::Inputs::SingleJoystick>();
    joystick->deviceSteering = false;
    injector.Bind(joystick);
  }

  void CloneHeroTemplates() {
    manager = Engine::Templates::Get(Content::HeroTemplateNames::PickUpManager)
                  .Clone()
                  ->GetComponent<Gameplay::PickUpManager>();
    Engine::GameObject* heroObject = Engine::Templates::Get(Content::HeroTemplateNames::Hero).Clone();
    hero = heroObject->GetComponent<Gameplay::HeroController>();
    carry = heroObject->GetComponent<Gameplay::HeroPickUpController>();
    Engine::Templates::Get(Content::HeroTemplateNames::DropArea).Clone()->GetTransform().SetPosition({20, 0, 0});
  }
};

} // namespace TestSupport
