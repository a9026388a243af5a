/*
 * Spawns pick-ups from a pool, tracks those in play and turns delivered ones into payouts. Create
 * adds entries to _pickUps, KeepInSpace brings strays back, and Consume removes entries and queues
 * their kinds in _buffer. Pay works through that queue by the index _paid and stops at a power-up
 * until its selector closes, with a routine polling in between. The queue holds kinds, not
 * pick-ups, so the objects go back to the pool before they are paid for.
 */
#include "gameplay/pickups/PickUpManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/pickups/IPickUpSpace.h"
#include "gameplay/pickups/IPowerUpPayout.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

namespace Gameplay {

namespace {
constexpr float SpawnDistance = 0.3f;
}

void PickUpManager::Awake() {
  _pickUps.reserve(ReservedPickUps);
  _buffer.reserve(ReservedPickUps);
  if (!pickUpConfigData || prewarmPerKind <= 0) return;
  for (const PickUpData& kind : pickUpConfigData->kinds)
    if (const Engine::Template* source = Engine::Templates::Find(kind.PickUpTemplate()))
      _pool.Prewarm(*source, static_cast<size_t>(prewarmPerKind));
}

// Routines end with the object's deactivation; a later delivery starts a fresh one.
void PickUpManager::OnDisable() { _payout = 0; }

void PickUpManager::OnDestroy() {
  _pool.Clear();
  _pickUps.clear();
}

void PickUpManager::Create(const PickUpData& pickUpData, IntVec2 position, int count) {
  if (count <= 0) return;
  const Engine::Template& source = Engine::Templates::Get(pickUpData.PickUpTemplate());
  // The burst fans out over a half-turn from a random start, evenly spaced.
  float angle = Engine::Random::Gameplay().Range(0.0f, glm::pi<float>());
  // For a count of 4 the step is 45 degrees, so a random start of 10 gives 55, 100, 145 and 190.
  const float step = glm::pi<float>() / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    angle += step;
    const glm::vec3 direction{std::cos(angle), std::sin(angle), 0.0f};
    PickUpController& pickUp = Spawn(source, position.ToVector3() + SpawnDistance * direction);
    pickUp.ApplyForce(direction);
    // Both cells begin as the spawn cell, so a pick-up whose first new cell is hidden has
    // somewhere to return to.
    _pickUps.push_back({&pickUp, &pickUpData, position, position});
  }
}

PickUpController& PickUpManager::Spawn(const Engine::Template& source, const glm::vec3& position) {
  PickUpController* pickUp = _pool.Get(source);
  PlaceAtRest(*pickUp, position);
  return *pickUp;
}

void PickUpManager::PlaceAtRest(PickUpController& pickUp, const glm::vec3& position) {
  pickUp.GetTransform().SetPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // A pooled body may still have the speed and spin of its last use, which would add to the new
  // kick.
  if (pickUp.body) {
    pickUp.body->SetVelocity(glm::vec3(0.0f));
    pickUp.body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

void PickUpManager::KeepInSpace(const IPickUpSpace& space) {
  for (ActivePickUp& entry : _pickUps) KeepInSpace(entry, space);
}

void PickUpManager::KeepInSpace(ActivePickUp& entry, const IPickUpSpace& space) {
  const IntVec2 cell = IntVec2::ToIntVec2(entry.PickUp->GetTransform().Position());
  if (cell == entry.Cell) return;
  switch (space.CellAt(cell)) {
  case IPickUpSpace::Cell::Open:
    entry.OpenCell = cell;
    break;
  // OpenCell keeps its value here, so a pick-up that goes on from solid into hidden rock returns
  // to the open cell before both.
  case IPickUpSpace::Cell::Solid:
    break;
  case IPickUpSpace::Cell::Hidden:
    // A carried one is the hero's to pull back; it is checked again once let go.
    if (entry.PickUp->Joint()) return;
    // Nothing stops it in there, and below the cave it would fall for ever.
    PlaceAtRest(*entry.PickUp, entry.OpenCell.ToVector3());
    entry.Cell = entry.OpenCell;
    return;
  }
  // A carried pick-up in hidden rock returns before this line, so its stored cell still differs
  // and the next call looks again.
  entry.Cell = cell;
}

const PickUpManager::ActivePickUp* PickUpManager::Find(const PickUpController& pickUpController) const {
  for (const ActivePickUp& entry : _pickUps)
    if (entry.PickUp == &pickUpController) return &entry;
  return nullptr;
}

const PickUpData& PickUpManager::GetData(const PickUpController& pickUpController) const {
  if (const ActivePickUp* entry = Find(pickUpController)) return *entry->Data;
  throw std::out_of_range(fmt::format("PickUpController {0} is not in play", pickUpController.GetGameObject().Name()));
}

void PickUpManager::Consume(std::span<PickUpController* const> pickUpControllers) {
  for (PickUpController* pickUp : pickUpControllers) {
    // A pick-up listed twice is paid once, since its first pass removes the entry.
    const ActivePickUp* entry = Find(*pickUp);
    // Paying for a pick-up that is no longer in play would pay it twice.
    if (!entry) {
      Engine::Log::Warning("PickUpController {0} is not in play, not paid", pickUp->GetGameObject().Name());
      continue;
    }
    // Must come before the erase, which shifts later entries into the place that entry points to.
    _buffer.push_back(entry->Data);
    _pickUps.erase(_pickUps.begin() + (entry - _pickUps.data()));
    _pool.Put(pickUp);
  }
  // A payout already waiting on the power-up selector carries on through the new entries.
  if (_payout != 0 || Pay()) return;
  // Runs until the queue is empty, then clears the id that IsPayingOut reads. Kinds left unpaid by
  // a deactivation are still in _buffer, ahead of the new ones, and are paid first.
  _payout = Engine::Routines::Start(*this, [this] {
    if (!Pay()) return false;
    _payout = 0;
    return true;
  });
}

bool PickUpManager::Pay() {
  if (_waitingForPowerUp) {
    if (powerUpPayout && powerUpPayout->IsOpen()) return false;
    _waitingForPowerUp = false;
  }
  while (_paid < _buffer.size()) {
    // The index moves on before the payment, so a power-up that opened the selector is not opened
    // again at the next poll. With currency, power-up, currency queued, the first call pays one
    // unit, opens the selector and stops with _paid at 2; the last unit follows once the selector
    // closes.
    if (!PayOne(*_buffer[_paid++])) return false;
  }
  _buffer.clear();
  _paid = 0;
  return true;
}

bool PickUpManager::PayOne(const PickUpData& pickUpData) {
  const PickUpItem* item = pickUpConfigData ? pickUpConfigData->TryGet(pickUpData) : nullptr;
  // True means the entry is dealt with, not that something was paid: an unlisted kind pays nothing
  // and must not block the queue.
  if (!item) return true;
  if (auto* currency = std::get_if<const Kiv::Currency::CurrencyData*>(item)) {
    _currencyModel->ChangeCurrency((*currency)->Uid, 1.0f);
    return true;
  }
  auto* powerUp = std::get_if<const PowerUps::PowerUpData*>(item);
  if (!powerUp) return true;
  if (!powerUpPayout) {
    Engine::Log::Warning("No power-up selector for {0}, not paid", pickUpData.Name());
    return true;
  }
  powerUpPayout->Open(**powerUp);
  // Makes the next Pay check the selector before it touches the rest of the queue.
  _waitingForPowerUp = true;
  return false;
}

} // namespace Gameplay
