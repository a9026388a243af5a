/*
 * Shows the carried count against the carry size as text, a slider and either a full or a progress
 * group. OnCreated saves the label's authored text before Refresh overwrites it with formatted
 * values. Start then subscribes, sets up the pin and calls Refresh once; grab and delivery events
 * repeat it.
 */
#include "gameplay/hud/CarrySizeInfoScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/ui/WorldTargetPin.h"

#include <fmt/format.h>

namespace Gameplay::UI {
namespace {
void SetShown(Engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
} // namespace

void CarrySizeInfoScreen::OnCreated() {
  if (Engine::Label* label = grabbedCountText.Get()) _grabbedCountLabel = label->Text();
}

void CarrySizeInfoScreen::Start() {
  _hero = _heroPickUpController;
  if (_heroPickUpController) {
    _grabToken = _heroPickUpController->OnGrab.Subscribe([this] { Refresh(); });
    _acquireAllToken = _heroPickUpController->OnAcquireAll.Subscribe([this] { Refresh(); });
  }
  if (Kiv::UI::WorldTargetPin* pin = worldTargetPin.Get()) {
    pin->SetCanvas(GetGameObject().GetComponentInParent<Engine::Canvas>());
    pin->SetTarget(_target);
    pin->SetCamera(_mainCamera);
  }
  Refresh();
}

void CarrySizeInfoScreen::OnDestroy() {
  if (HeroPickUpController* hero = _hero.Get()) {
    hero->OnGrab.Unsubscribe(_grabToken);
    hero->OnAcquireAll.Unsubscribe(_acquireAllToken);
  }
}

// With 3 carried and a size of 4, the label is given 3 and 4, the progress group shows and the
// slider stands at 0.75; with 4 carried the full group replaces the progress group.
void CarrySizeInfoScreen::Refresh() {
  if (!_heroPickUpController || !_carrySizeStatOwner) return;
  const int carried = _heroPickUpController->GrabbedCount();
  const float carrySize = _carrySizeStatOwner->Value();
  SetShown(container.Get(), carried > 0);
  // The format is known only at run time, hence fmt::runtime; an authored text that isn't a valid
  // format makes fmt throw here.
  if (Engine::Label* label = grabbedCountText.Get())
    label->SetText(fmt::format(fmt::runtime(_grabbedCountLabel), carried, carrySize));
  SetShown(fullGroup.Get(), carrySize <= float(carried));
  SetShown(progressGroup.Get(), carrySize > float(carried));
  // A carry size of 0 counts as full.
  if (Engine::Slider* bar = slider.Get()) bar->SetValue(carrySize > 0.0f ? float(carried) / carrySize : 1.0f);
}

} // namespace Gameplay::UI
