/*
 * Presents a lost or abandoned run and reports the button's click through OnContinue. OnCreated
 * saves the authored texts of the progress and reward labels as formats, since OnOpened replaces
 * them. Opening picks the title from the game result, then reads the objective progress once and
 * uses it for both the percentage and the reward list.
 */
#include "gameplay/hud/GameOverScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/RewardList.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/run/GameInfo.h"
#include "lib/audio/AudioData.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Gameplay {

void GameOverScreen::OnCreated() {
  if (Engine::Label* label = progressText.Get()) _progressFormat = label->Text();
  if (Engine::Label* label = rewardText.Get()) _rewardFormat = label->Text();
  if (Engine::Button* button = continueButton.Get()) button->OnClick.Subscribe([this] { OnContinue.Raise(); });
}

void GameOverScreen::OnOpened() {
  if (Engine::Label* label = resultText.Get())
    label->SetText(_gameInfo->GameResult == GameResult::GaveUp ? gaveUpTitle : loseTitle);
  const float progress = _objectiveManager->GetNormalizedProgress();
  ShowProgress(progress);
  if (Engine::Label* label = rewardText.Get()) {
    const std::string rewards = UI::FormatRewards(_rewardFormat, _gameInfo->rewards, *currencyConfigData, progress);
    label->SetText(rewards.empty() ? noRewardText : rewards);
  }
  if (openAudioData) openAudioData->Play();
}

// The percentage is rounded down, so a run short of its objective never reads 100 %.
void GameOverScreen::ShowProgress(float progress) {
  // Keeps text and bar within their range: 0.996 reads 99 with the fill at 0.996, and 1.2 reads
  // 100 with a full bar.
  const float shown = std::clamp(progress, 0.0f, 1.0f);
  if (Engine::Label* label = progressText.Get())
    label->SetText(fmt::format(fmt::runtime(_progressFormat), static_cast<int>(std::floor(shown * 100.0f))));
  // The anchor is a share of the parent's width, so 0.25 puts the fill's right anchor a quarter of
  // the way across.
  if (Engine::RectTransform* fill = progressFill.Get()) fill->anchorMax.x = shown;
}

} // namespace Gameplay
