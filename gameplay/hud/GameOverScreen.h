#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <string>

namespace Engine {
class Button;
class Label;
class RectTransform;
} // namespace Engine
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {

class ObjectiveManager;
struct GameInfo;
namespace Data {
class CurrencyConfigData;
}

// Announces a lost or abandoned run: how far its objective came and the share of the rewards
// that earned, the same amounts the run driver pays. It only shows and reports: Continue
// raises OnContinue.
class GameOverScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(GameOverScreen);

public:
  // Editor-set. resultText shows loseTitle or gaveUpTitle; progressText's authored text is a
  // format of the progress in whole percent, and progressFill (optional) spans that share of
  // its parent. The rewards are as on the game-complete screen.
  Engine::Handle<Engine::Button> continueButton;
  Engine::Handle<Engine::Label> resultText;
  std::string loseTitle;
  std::string gaveUpTitle;
  Engine::Handle<Engine::Label> progressText;
  Engine::Handle<Engine::RectTransform> progressFill;
  Engine::Handle<Engine::Label> rewardText;
  std::string noRewardText;
  const Data::CurrencyConfigData* currencyConfigData = nullptr;
  Kiv::Audio::AudioData* openAudioData = nullptr;

  Engine::Event<> OnContinue;

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  void ShowProgress(float progress);

  GameInfo* _gameInfo = nullptr;
  ObjectiveManager* _objectiveManager = nullptr;
  std::string _progressFormat;
  std::string _rewardFormat;
};

KIV_INJECT_POINTS(GameOverScreen, void, KIV_INJECT(_gameInfo), KIV_INJECT(_objectiveManager));

} // namespace Gameplay
