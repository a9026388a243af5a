#pragma once
#include "engine/core/Component.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/backend/IPyrrel.h"

namespace Gameplay {

// Waits for the backend facade's start-up, then loads the home scene.
class BootManager final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(BootManager);

public:
  void OnReady() override;

private:
  Kiv::Pyrrel::IPyrrel* _pyrrel = nullptr;
};
KIV_INJECT_POINTS(BootManager, void, KIV_INJECT(_pyrrel));

} // namespace Gameplay
