/*
 * Drives the home and settings screens through whole engine frames, with injected pointer taps
 * instead of direct handler calls. The fixture binds its own frame, game info and chapters to the
 * injector, loads the home scene, and the tests then fetch the built screens from that same frame.
 * Taps land on rectangles read from the live layout, so layout, input and handlers are checked
 * together. Effects are read back from preferences, the audio mixer, the scene-loaded event and
 * the bound game info.
 */
#include "content/home/HomeScreen.h"
#include "content/home/HomeUi.h"
#include "content/home/SettingsScreen.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frame/InjectionContainer.h"
#include "gameplay/run/GameInfo.h"
#include "home/ChapterConfigData.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HiddenWindow.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace {

// The home scene's UI in a real window of either shape, with preferences in a scratch folder;
// the test binds the frame and the chapters the home context would, and the hand-over record.
class HomeUiTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
  // The order matters: the data folder is redirected before preferences are reloaded, so values
  // come from the scratch folder. The process id in its name keeps test processes that run at the
  // same time apart.
  void SetUp() override {
    _data = std::filesystem::temp_directory_path() / ("driller-home-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_data);
    DataFolder::Override(_data);
    Prefs::Reload();
    Runtime::Reset();
    ASSERT_TRUE(TestSupport::OpenHiddenWindow(GetParam().x, GetParam().y));
    Tweens::Install();
    SceneManager::Register("GameplayScene", [](Scene&) {});
    // The bindings must precede the load below, because loading runs the builder that creates the
    // home UI.
    Kiv::Injection::InjectionContainer::Instance().Injector().Bind(&_frame);
    Kiv::Injection::InjectionContainer::Instance().Injector().Bind(&_gameInfo);
    Kiv::Injection::InjectionContainer::Instance().Injector().Bind(&_chapters);
    SceneManager::Register("HomeScene", [](Scene&) { Content::BuildHomeUi(); });
    SceneManager::LoadSceneNow("HomeScene");
    Frames(2);
  }
  void TearDown() override {
    Runtime::Reset();
    RenderSystem::Shutdown();
    Prefs::DeleteAll();
    std::filesystem::remove_all(_data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  glm::vec2 Centre(const Component& c) const { return RectTransform::Of(c.GetGameObject()).ScreenRect().Center(); }
  // Press and release go in separate frames, so each is processed on its own. The second frame has
  // run on return, so callers can assert at once.
  void Tap(glm::vec2 at) {
    Input::InjectPointerDown(1, at);
    Frames(1);
    Input::InjectPointerUp(1, at);
    Frames(1);
  }
  // Does nothing unless the environment variable names a folder. The size in the file name, as in
  // home-1280x720.png, stops the two shapes overwriting each other.
  void Screenshot(const std::string& name) {
    const char* dir = std::getenv("DRILLER_UI_SCREENSHOTS");
    if (!dir) return;
    const std::string size = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
    EXPECT_TRUE(RenderSystem::SaveScreenshot(std::filesystem::path(dir) / (name + "-" + size + ".png")));
  }

  std::filesystem::path _data;
  Kiv::UiFramework::UIFrame _frame;
  Gameplay::GameInfo _gameInfo;
  // The 3 is the value the Play test expects to find in objectiveIndex.
  Home::ChapterConfigData _chapters{{{"One", "star", nullptr, 3, {}}}};
};

TEST_P(HomeUiTest, HomeScreenFitsTheScreenAndPlayLoadsTheGameplayScene) {
  Screenshot("home");
  auto& home = _frame.Get<Home::HomeScreen>();
  ASSERT_TRUE(home.IsOpened());
  const glm::vec2 screen = glm::vec2(RenderSystem::ScreenSize());
  for (Button* button : {home.playButton.Get(), home.settingsButton.Get()}) {
    const Rect r = RectTransform::Of(button->GetGameObject()).ScreenRect();
    EXPECT_GE(r.X, 0.0f);
    EXPECT_GE(r.Y, 0.0f);
    EXPECT_LE(r.X + r.Width, screen.x);
    EXPECT_LE(r.Y + r.Height, screen.y);
    EXPECT_GE(r.Height, 60.0f) << "big enough for a thumb";
  }
  bool loaded = false;
  SceneManager::OnSceneLoaded().Subscribe([&](Scene& s) { loaded = s.Name() == "GameplayScene"; });
  // A leftover result is planted so the last check proves that Play clears it; an untouched empty
  // value would prove nothing.
  _gameInfo.GameResult = Gameplay::GameResult::Win;
  Tap(Centre(*home.playButton.Get()));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(_gameInfo.objectiveIndex, 3);
  EXPECT_FALSE(_gameInfo.GameResult.has_value());
}

TEST_P(HomeUiTest, SettingsStoreVolumesAndVibrationAndCloseAgain) {
  auto& home = _frame.Get<Home::HomeScreen>();
  Tap(Centre(*home.settingsButton.Get()));
  auto& settings = _frame.Get<Home::SettingsScreen>();
  ASSERT_TRUE(settings.IsOpened());
  Frames(1);
  Screenshot("settings");
  // The home screen's buttons outside the dialog are shielded by its backdrop.
  int homeTaps = 0;
  // Subscribed after the tap that opened the dialog, so the count covers just the shielded tap.
  // The dialog being open already, IsOpened alone could not show whether that tap got through.
  home.OnSettings.Subscribe([&] { ++homeTaps; });
  Tap(Centre(*home.settingsButton.Get()));
  EXPECT_EQ(homeTaps, 0);
  EXPECT_TRUE(settings.IsOpened());

  Slider& music = *settings.musicSlider.Get();
  EXPECT_FLOAT_EQ(music.Value(), 1.0f);
  const Rect bar = RectTransform::Of(music.GetGameObject()).ScreenRect();
  // A tap a quarter of the way along should set the value to 0.25: with a bar starting at 100 and
  // 400 wide, that is x = 200.
  Tap({bar.X + bar.Width * 0.25f, bar.Center().y});
  // The fallback of -1 makes a missing key fail the check.
  EXPECT_NEAR(Prefs::GetFloat(Home::SettingsScreen::MusicKey, -1), 0.25f, 0.01f);
  float decibels = 0;
  ASSERT_TRUE(AudioMixer::GetFloat(Home::SettingsScreen::MusicKey, decibels));
  // A logarithmic conversion, 20 * log10(0.25), would give about -12 dB and fail here.
  EXPECT_NEAR(decibels, -60.0f, 1.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(Home::SettingsScreen::SfxKey, 1.0f), 1.0f);

  EXPECT_EQ(Prefs::GetInt(Home::SettingsScreen::HapticsKey, 0), 0);
  Tap(Centre(*settings.hapticsToggle.Get()));
  EXPECT_EQ(Prefs::GetInt(Home::SettingsScreen::HapticsKey, 0), 1);
  Frames(1);
  Screenshot("settings-changed");

  // Both ways out, close and back, are tried before the third opening checks that the changed
  // values are still shown.
  Tap(Centre(*settings.closeButton.Get()));
  EXPECT_FALSE(settings.IsOpened());
  Tap(Centre(*home.settingsButton.Get()));
  Tap(Centre(*settings.backButton.Get()));
  EXPECT_FALSE(settings.IsOpened());
  Tap(Centre(*home.settingsButton.Get()));
  EXPECT_NEAR(_frame.Get<Home::SettingsScreen>().musicSlider->Value(), 0.25f, 0.01f);
  EXPECT_TRUE(_frame.Get<Home::SettingsScreen>().hapticsToggle->IsOn());
}

// Runs each test in landscape and portrait; the size becomes the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeUiTest, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280)),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
