/*
 * Checks the path of a volume setting from a slider value through AudioSettingController to the
 * mixer, in decibels, and to the stored preferences. The controller applies the stored value, or
 * its default, on its first frame, so tests configure and bind it before calling Frame.
 * Prefs::Reload stands in for a restart: what can be read after it had reached the file.
 */
#include "AudioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "lib/audio/AudioSettingController.h"

#include <limits>

using namespace Engine;
using Kiv::Settings::AudioSettingController;

namespace {
class AudioSettingTest : public AudioTests::AudioFixture {
protected:
  // The fields are filled in after AddComponent, which works because the controller does not use
  // them until a frame runs or SetVolume is called.
  AudioSettingController* Make(float maxVolume, float defaultValue) {
    auto* c = GameObject::Create("MusicSlider")->AddComponent<AudioSettingController>();
    c->channelId = "MusicVolume";
    c->maxVolume = maxVolume;
    c->defaultSliderValue = defaultValue;
    return c;
  }
  static float MusicDecibels() {
    // GetFloat fills this in and returns false for an unknown parameter; the starting 1.0 matches
    // no level expected here.
    float db = 1.0f;
    EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", db));
    return db;
  }
};
} // namespace

TEST_F(AudioSettingTest, SliderValueMapsToDecibelsAndIsStored) {
  AudioSettingController* c = Make(0.0f, 1.0f);
  std::vector<float> shown;
  c->setSliderWithoutNotify = [&](float v) { shown.push_back(v); };
  c->SetVolume(0.5f);
  // Values map linearly from -80 dB to maxVolume: -80 + 0.5 * (0 + 80) = -40.
  EXPECT_FLOAT_EQ(MusicDecibels(), -40.0f);
  EXPECT_EQ(shown, std::vector<float>{0.5f});
  Prefs::Reload();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1.0f), 0.5f);

  // The last two values lie outside 0..1 and are clamped to the nearer end. Since -0.3 comes last,
  // the stored value afterwards is 0.
  const std::pair<float, float> ends[] = {{0.0f, -80.0f}, {1.0f, 0.0f}, {1.7f, 0.0f}, {-0.3f, -80.0f}};
  for (const auto& [value, db] : ends) {
    c->SetVolume(value);
    EXPECT_FLOAT_EQ(MusicDecibels(), db) << value;
  }
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1.0f), 0.0f); // stored within 0..1
  EXPECT_FLOAT_EQ(AudioSettingController::ToDecibels(1.0f, 6.0f), 6.0f);
}

TEST_F(AudioSettingTest, AppliesTheStoredValueOrTheDefaultOnTheNextFrame) {
  AudioSettingController* fresh = Make(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f); // nothing yet
  Frame();
  EXPECT_FLOAT_EQ(MusicDecibels(), -60.0f);
  fresh->SetVolume(0.75f);
  GameObject::Destroy(&fresh->GetGameObject());
  // Clears the level left by the first controller, so the -20 dB below can only come from the
  // stored 0.75.
  AudioMixer::ResetVolumes();
  Frame();

  Prefs::Reload(); // as at the next start of the game
  AudioSettingController* again = Make(0.0f, 0.25f);
  float shown = -1.0f;
  again->setSliderWithoutNotify = [&](float v) { shown = v; };
  Frame();
  EXPECT_FLOAT_EQ(shown, 0.75f);
  EXPECT_FLOAT_EQ(MusicDecibels(), -20.0f);

  AudioMixer::ResetVolumes();
  // Works without a component. The default 0.25 would give -60 dB, so -20 shows that the stored
  // value wins.
  AudioSettingController::ApplyStored("MusicVolume", 0.0f, 0.25f);
  EXPECT_FLOAT_EQ(MusicDecibels(), -20.0f);
}

TEST_F(AudioSettingTest, BoundSliderDrivesTheVolumeAndShowsItWithoutEchoing) {
  auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
  int changes = 0;
  slider->OnValueChanged.Subscribe([&](float) { ++changes; });
  AudioSettingController* c = Make(0.0f, 0.5f);
  c->BindSlider(*slider);
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  // The slider was moved to the default without raising OnValueChanged; otherwise showing a value
  // would count as the player changing it.
  EXPECT_EQ(changes, 0);
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(MusicDecibels(), -60.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
  // One change, not two: the controller shows the value back on the slider without notifying,
  // which keeps the two from calling each other in a loop.
  EXPECT_EQ(changes, 1);
}

TEST_F(AudioSettingTest, BadInputIsRefusedAndSaysWhy) {
  AudioSettingController* c = Make(0.0f, 1.0f);
  c->SetVolume(0.5f);
  LogCapture capture;
  // NaN compares false with both bounds, so clamping alone would let it through to the mixer and
  // the preferences.
  c->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.5f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ignoring volume"));
  c->channelId.clear();
  c->SetVolume(0.3f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "has no channelId"));
}

TEST_F(AudioSettingTest, ADragWritesThePreferencesOnceItEnds) {
  auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
  AudioSettingController* c = Make(0.0f, 0.5f);
  c->BindSlider(*slider);
  Frame();
  const auto file = Prefs::FilePath();
  // The first frame may have written the file; with it gone, its existence below marks a new
  // write.
  std::filesystem::remove(file);
  std::vector<float> ended;
  slider->OnDragEnded.Subscribe([&](float v) { ended.push_back(v); });

  // Pointer down opens the drag, and SetValue calls count as its steps until pointer up.
  slider->OnUiPointerDown({});
  for (float v : {0.1f, 0.2f, 0.3f}) {
    slider->SetValue(v); // each step of the drag
    EXPECT_FLOAT_EQ(MusicDecibels(), AudioSettingController::ToDecibels(v, 0.0f)) << "heard at once";
    EXPECT_FALSE(std::filesystem::exists(file)) << "not written mid-drag";
  }
  slider->OnUiPointerUp({});
  EXPECT_EQ(ended, std::vector<float>{0.3f});
  EXPECT_FALSE(Prefs::HasUnwrittenChanges());
  EXPECT_TRUE(std::filesystem::exists(file));
  Prefs::Reload();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1.0f), 0.3f);

  // A drag cut short by the screen closing is written too.
  slider->OnUiPointerDown({});
  slider->SetValue(0.6f);
  // No pointer up arrives here, so the slider's removal has to end the drag and report 0.6, the
  // last value.
  GameObject::Destroy(&slider->GetGameObject());
  Frame();
  EXPECT_EQ(ended, (std::vector<float>{0.3f, 0.6f}));
  EXPECT_FALSE(Prefs::HasUnwrittenChanges());
  Prefs::Reload();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1.0f), 0.6f);
}
