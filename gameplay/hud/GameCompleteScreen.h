#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {

struct GameInfo;
namespace Data {
class CurrencyConfigData;
}

// Announces a won run and lists its rewards in full. It only shows and reports: Continue
// raises OnContinue, and the run driver pays and leaves.
class GameCompleteScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(GameCompleteScreen);

public:
  // Editor-set. rewardText's authored text is each entry's format ({0} sprite, {1} amount);
  // noRewardText shows instead when the run pays nothing. The sound is optional.
  Engine::Handle<Engine::Button> continueButton;
  Engine::Handle<Engine::Label> rewardText;
  std::string noRewardText;
  const Data::CurrencyConfigData* currencyConfigData = nullptr;
  Kiv::Audio::AudioData* openAudioData = nullptr;

  Engine::Event<> OnContinue;

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  GameInfo* _gameInfo = nullptr;
  std::string _rewardFormat;
};

KIV_INJECT_POINTS(GameCompleteScreen, void, KIV_INJECT(_gameInfo));

} // namespace Gameplay
