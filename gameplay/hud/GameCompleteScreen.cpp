/*
 * Fills in the rewards each time the screen opens and passes the button's click on as OnContinue.
 * OnCreated keeps the label's authored text as the format, because OnOpened overwrites the label.
 */
#include "gameplay/hud/GameCompleteScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/RewardList.h"
#include "gameplay/run/GameInfo.h"
#include "lib/audio/AudioData.h"

namespace Gameplay {

void GameCompleteScreen::OnCreated() {
  if (Engine::Label* label = rewardText.Get()) _rewardFormat = label->Text();
  if (Engine::Button* button = continueButton.Get()) button->OnClick.Subscribe([this] { OnContinue.Raise(); });
}

void GameCompleteScreen::OnOpened() {
  if (Engine::Label* label = rewardText.Get()) {
    const std::string rewards = UI::FormatRewards(_rewardFormat, _gameInfo->rewards, *currencyConfigData, 1.0f);
    label->SetText(rewards.empty() ? noRewardText : rewards);
  }
  if (openAudioData) openAudioData->Play();
}

} // namespace Gameplay
