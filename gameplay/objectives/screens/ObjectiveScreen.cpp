/*
 * Passes the button's click on as OnGo and writes the current objective's description at each
 * opening.
 */
#include "gameplay/objectives/screens/ObjectiveScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/run/GameInfo.h"

namespace Gameplay {

void ObjectiveScreen::OnCreated() {
  if (okButton) okButton->OnClick.Subscribe([this] { OnGo.Raise(); });
}

void ObjectiveScreen::OnOpened() {
  // Read at opening rather than creation, so the text follows the index as it stands then.
  if (objectiveText && objectiveConfigData && _gameInfo)
    objectiveText->SetText(objectiveConfigData->GetObjectiveAt(_gameInfo->objectiveIndex).GetDescription());
}

} // namespace Gameplay
