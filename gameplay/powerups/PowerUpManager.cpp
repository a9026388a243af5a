/*
 * Holds the granted power-ups as entries matched by the address of their PowerUpData. Add finds or
 * builds an instance and then sets its charges by the refill rule. Use fires it, and the last
 * charge comes back through OnUseComplete to Remove. The added and removed events go out after the
 * list has changed, so listeners can read it.
 */
#include "gameplay/powerups/PowerUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/powerups/HeroPowerUpController.h"
#include "gameplay/powerups/IPowerUpConfigData.h"
#include "gameplay/powerups/PowerUpData.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay::PowerUps {

PowerUpManager::PowerUpManager() { _powerUps.reserve(ReservedPowerUps); }

// Instances live in the scene, which may already be gone.
PowerUpManager::~PowerUpManager() {
  // The handlers capture this, so controllers that outlive the manager must lose them here.
  for (HeldPowerUp& held : _powerUps)
    if (PowerUpController* controller = held.Controller.Get())
      controller->OnUseComplete.Unsubscribe(held.UseCompleteToken);
}

const PowerUpManager::HeldPowerUp* PowerUpManager::Find(const PowerUpData& powerUpData) const {
  // Addresses are compared, not names: a copy of the same data counts as not held. The returned
  // pointer goes stale when the list changes.
  const auto it = std::ranges::find(_powerUps, &powerUpData, &HeldPowerUp::Data);
  return it == _powerUps.end() ? nullptr : &*it;
}

PowerUpController& PowerUpManager::GetPowerUpController(const PowerUpData& powerUpData) const {
  const HeldPowerUp* held = Find(powerUpData);
  if (!held || !held->Controller) throw std::out_of_range(fmt::format("Power-up {0} is not held", powerUpData.Name()));
  return *held->Controller.Get();
}

PowerUpController& PowerUpManager::Create(const PowerUpData& powerUpData) {
  // Checked before anything is built, so this throw leaves no clone behind.
  if (!_heroPowerUpController)
    throw std::logic_error(fmt::format("Power-up {0} granted before the hero can hold it", powerUpData.Name()));
  const Engine::Template& source = Engine::Templates::Get(powerUpData.PowerUpController());
  Engine::GameObject* clone = source.Build(&_heroPowerUpController->GetTransform());
  auto* controller = clone->GetComponent<PowerUpController>();
  if (!controller) {
    Engine::GameObject::Destroy(clone);
    throw std::invalid_argument(fmt::format("Template '{0}' has no PowerUpController", source.Name()));
  }
  // The data is set before activation because OnEnable reads it.
  controller->Initialize(powerUpData);
  clone->SetActive(true);
  // An entry whose instance went with its scene is replaced, not kept beside the new one.
  std::erase_if(_powerUps, [&powerUpData](const HeldPowerUp& held) { return held.Data == &powerUpData; });
  // The handler keeps a reference to the data, which must therefore outlive the entry.
  const Engine::EventToken token = controller->OnUseComplete.Subscribe([this, &powerUpData] { Remove(powerUpData); });
  _powerUps.push_back({&powerUpData, Engine::Handle<PowerUpController>(controller), token});
  // Listeners run before Add has applied the charges; the quantity event that follows carries the
  // final count.
  OnPowerUpAdded.Raise(powerUpData);
  return *controller;
}

void PowerUpManager::Add(const PowerUpData& powerUpData) {
  const HeldPowerUp* held = Find(powerUpData);
  // An entry whose instance is gone is built anew. Create changes the list, so held must not be
  // used after this line.
  PowerUpController& controller = held && held->Controller ? *held->Controller.Get() : Create(powerUpData);
  const int32_t q = powerUpData.Quantity();
  const int32_t c = controller.Quantity();
  const PowerUpRefillType rule = _powerUpConfigData ? _powerUpConfigData->PowerUpRefillType() : PowerUpRefillType::None;
  // With 2 charges left and a grant of 3, None keeps 2, Cap adds 1 to make 3, and Overflow makes
  // 5. A new instance has 0, so None fills it too.
  switch (rule) {
  case PowerUpRefillType::None:
    if (c == 0) controller.ChangeQuantity(q);
    break;
  case PowerUpRefillType::Cap:
    controller.ChangeQuantity(q - c);
    break;
  case PowerUpRefillType::Overflow:
    controller.ChangeQuantity(q);
    break;
  default:
    throw std::out_of_range(fmt::format("Power-up refill type {0} is out of range", static_cast<int32_t>(rule)));
  }
  OnPowerUpQuantityChanged.Raise(powerUpData);
}

void PowerUpManager::Use(const PowerUpData& powerUpData) {
  const HeldPowerUp* held = Find(powerUpData);
  if (!held || !held->Controller) return;
  // On the last charge this call reaches Remove, which erases the entry held points to.
  held->Controller.Get()->Use();
  OnPowerUpUsed.Raise(powerUpData);
  // The last charge has already removed the instance.
  if (HasPowerUp(powerUpData)) OnPowerUpQuantityChanged.Raise(powerUpData);
}

// The effect component goes, its object stays: an effect already running finishes.
void PowerUpManager::Remove(const PowerUpData& powerUpData) {
  const auto it = std::ranges::find(_powerUps, &powerUpData, &HeldPowerUp::Data);
  if (it == _powerUps.end()) return;
  if (PowerUpController* controller = it->Controller.Get()) {
    controller->OnUseComplete.Unsubscribe(it->UseCompleteToken);
    Engine::GameObject::DestroyComponent(controller);
  }
  // Erased before the event, so HasPowerUp is already false for listeners and for the check in
  // Use.
  _powerUps.erase(it);
  OnPowerUpRemoved.Raise(powerUpData);
}

} // namespace Gameplay::PowerUps
