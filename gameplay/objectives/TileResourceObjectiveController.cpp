/*
 * Hides deposits of one resource in deep rooms, then measures progress by the balance of the
 * currency they pay. Begin first resolves that currency, then places the deposits, subscribes to
 * balance changes, opens the screen and draws the current state. From then on each change of that
 * currency redraws the HUD line and tests for completion. Progress follows the balance, not the
 * deposits themselves, so income from elsewhere counts and spending lowers it.
 */
#include "gameplay/objectives/TileResourceObjectiveController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "gameplay/objectives/screens/TileResourceObjectiveScreen.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay {

int32_t TileResourceObjectiveController::Balance() const {
  // The cast drops a fraction, so 4.9 counts as 4 both on the label and for completion. Until
  // Begin has found the currency the balance reads 0.
  return _currencyData ? static_cast<int32_t>(_currencyModel->GetValue(_currencyData->Uid)) : 0;
}

int32_t TileResourceObjectiveController::Quantity() const { return ObjectiveData()->quantity; }

int32_t TileResourceObjectiveController::ResourceIndex() const {
  return _tileResourceConfig->GetIndex(ObjectiveData()->tileResourceData);
}

float TileResourceObjectiveController::GetNormalizedProgress() const {
  const int32_t quantity = Quantity();
  // A quantity of zero or less counts as achieved, which also avoids dividing by zero.
  if (quantity <= 0) return 1.0f;
  return static_cast<float>(Balance()) / static_cast<float>(quantity);
}

void TileResourceObjectiveController::ForceWin() {
  if (!_currencyData) return;
  const int32_t missing = ObjectiveData()->quantity - Balance();
  // With 3 of 5 held this adds 2; with 7 held the difference is -2, and the clamp keeps it from
  // taking currency away.
  _currencyModel->ChangeCurrency(_currencyData->Uid, static_cast<float>(std::max(missing, 0)));
}

void TileResourceObjectiveController::OnDisable() {
  // Token 0 means not subscribed; clearing it below makes a second call harmless.
  if (_currencyToken) _currencyModel->OnCurrencyChanged().Unsubscribe(_currencyToken);
  _currencyToken = 0;
}

void TileResourceObjectiveController::Begin() {
  const TileResourceObjectiveData& data = *ObjectiveData();
  if (!data.tileResourceData) throw std::logic_error("TileResourceObjectiveData names no tile resource");
  const PickUpData* pickUp = _pickUpConfigData->FindPickUpData(data.tileResourceData->PickUpData());
  const PickUpItem* item = pickUp ? _pickUpConfigData->TryGet(*pickUp) : nullptr;
  if (item && std::holds_alternative<const Kiv::Currency::CurrencyData*>(*item))
    _currencyData = std::get<const Kiv::Currency::CurrencyData*>(*item);
  // Catches a resource without a pick-up, a pick-up that pays something other than currency, and a
  // null currency, before a deposit is placed or a screen opened.
  if (!_currencyData)
    throw std::logic_error(fmt::format("Tile resource {0} pays no currency", data.tileResourceData->name));
  PlaceDeposits();
  // Subscribed only after the currency is resolved, since the handler dereferences _currencyData.
  _currencyToken =
      _currencyModel->OnCurrencyChanged().Subscribe([this](const std::string& id) { OnCurrencyChanged(id); });
  _uiFrame->Open<UI::TileResourceObjectiveScreen, const TileResourceObjectiveController*>(this);
  Refresh();
}

// Passes of one deposit per room until all are placed; a pass that places none would repeat
// for ever, so placing stops there with a warning.
void TileResourceObjectiveController::PlaceDeposits() {
  const TileResourceObjectiveData& data = *ObjectiveData();
  const int32_t resourceIndex = ResourceIndex();
  // Flooring a negative row rounds towards the deeper one: a share of 0.5 of row -41 is -20.5,
  // which gives -21.
  const auto top = static_cast<int32_t>(std::floor(data.minNormalizedDepth * static_cast<float>(_roomMap->MaxDepth())));
  std::vector<const RoomInfo*> candidates;
  for (const RoomInfo& room : _roomMap->RoomInfos())
    if (room.GetMinDepth() <= top) candidates.push_back(&room);
  int32_t toPlace = data.quantity;
  std::vector<const RoomInfo*> rooms;
  while (toPlace > 0) {
    // A pass empties the list it is given, so each one starts from a fresh copy of the candidates.
    rooms = candidates;
    const int32_t left = PlacementPass(rooms, toPlace, resourceIndex);
    // With 5 deposits and 3 rooms that have space, the first pass leaves 2 and the second 0. With
    // no candidate rooms the first pass already ends here.
    if (left == toPlace) {
      Engine::Log::Warning("Placed {0} of {1} missing {2}: no room below row {3} has a hidden cell left",
                           data.quantity - left, data.quantity, data.resourceName, top);
      return;
    }
    toPlace = left;
  }
}

int32_t TileResourceObjectiveController::PlacementPass(std::vector<const RoomInfo*>& rooms, int32_t toPlace,
                                                       int32_t resourceIndex) {
  Engine::RandomStream& random = Engine::Random::Gameplay();
  while (toPlace > 0 && !rooms.empty()) {
    // Used directly as an index, so this relies on Range leaving out its upper end.
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(rooms.size())));
    const RoomInfo& room = *rooms[pick];
    // Removing the room limits it to one deposit per pass. The reference above stays valid because
    // the list holds pointers, not the rooms themselves.
    rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(pick));
    _cells.assign(room.Positions().begin(), room.Positions().end());
    while (!_cells.empty()) {
      const auto cellPick = static_cast<size_t>(random.Range(0, static_cast<int>(_cells.size())));
      const IntVec2 cell = _cells[cellPick];
      // Removed whether or not it can be used, so no entry is tried twice and the loop ends even
      // in a room with no space.
      _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(cellPick));
      // The first test also rejects cells filled by earlier passes, so deposits never overwrite
      // each other.
      if (_tileResourceMap->Contains(cell) || _tileManager->IsRevealed(cell) || _tileManager->IsRemoved(cell)) continue;
      _tileResourceMap->SetAt({resourceIndex, 1}, cell);
      --toPlace;
      break;
    }
  }
  return toPlace;
}

void TileResourceObjectiveController::OnCurrencyChanged(const std::string& id) {
  if (id != _currencyData->Uid) return;
  Refresh();
  // Tested on every change of this currency, so completion is raised again while the balance stays
  // at or above the quantity.
  if (Balance() >= ObjectiveData()->quantity) NotifyComplete();
}

void TileResourceObjectiveController::Refresh() {
  // The text is a view into _text's buffer and is overwritten by the next Format call.
  _objectiveProgress->SetDescription(_text.Format("<sprite name={0}>{1}/{2}", ObjectiveData()->FontSpriteName(),
                                                  Balance(), ObjectiveData()->quantity));
  _objectiveProgress->SetProgress(GetNormalizedProgress());
}

} // namespace Gameplay
