#pragma once
#include "engine/core/Component.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/UISettingsData.h"

namespace Gameplay {
struct GameInfo;
}
namespace Home {
struct ChapterConfigData;
}

namespace Content {

// Keeps the home scene's screen settings for the scene's lifetime and plays the UI click
// sound; the screen frame is the scene context's. Play starts a fresh run of the chapter the
// hand-over record was last prepared for.
class HomeUiRoot : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HomeUiRoot);

public:
  // Sets up the frame, opens the home screen and wires its buttons.
  void OnReady() override;
  void OnDestroy() override;

private:
  void InstallClickSound();

  Kiv::UiFramework::UISettingsData _settings;
  Kiv::UiFramework::UIFrame* _frame = nullptr;
  Gameplay::GameInfo* _gameInfo = nullptr;
  const Home::ChapterConfigData* _chapterConfigData = nullptr;
};
KIV_INJECT_POINTS(HomeUiRoot, void, KIV_INJECT(_frame), KIV_INJECT(_gameInfo), KIV_INJECT(_chapterConfigData));

} // namespace Content
