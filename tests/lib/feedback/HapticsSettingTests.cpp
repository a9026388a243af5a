/*
 * Verifies that the player's vibration choice is kept in the preferences and applied to the
 * haptics switch. A controller applies the stored value when it is created, writes it on Change,
 * and can be tied to a toggle so that both show the same state. Preferences are redirected to a
 * temporary folder, and the global haptics flag is set by hand between steps to prove which call
 * changes it.
 */
#include "FeedbackFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Toggle.h"
#include "lib/feedback/HapticsSettingController.h"

#include <filesystem>

using namespace Engine;
using Kiv::Settings::HapticsSettingController;

namespace {
class HapticsSettingTest : public FeedbackTests::FeedbackFixture {
protected:
  void SetUp() override {
    FeedbackFixture::SetUp();
    _dir = std::filesystem::temp_directory_path() / "driller-feedback-haptics";
    // Clear what an interrupted run may have left, then redirect, then reload. Reloading before
    // the override would read preferences from another folder.
    std::filesystem::remove_all(_dir);
    DataFolder::Override(_dir);
    Prefs::Reload();
    Haptics::SetEnabled(true); // as if left on by something else
  }
  void TearDown() override {
    FeedbackFixture::TearDown();
    Haptics::SetEnabled(false);
    std::filesystem::remove_all(_dir);
  }
  static HapticsSettingController* Make() {
    return GameObject::Create("HapticsToggle")->AddComponent<HapticsSettingController>();
  }
  std::filesystem::path _dir;
};
} // namespace

TEST_F(HapticsSettingTest, OffWhenNothingIsStoredAndOnIsStoredAsOne) {
  HapticsSettingController* setting = Make();
  // Creating the controller was enough to turn haptics off, since SetUp had left them on.
  EXPECT_FALSE(Haptics::Enabled());
  setting->Change(true);
  EXPECT_TRUE(Haptics::Enabled());
  Prefs::Reload();
  // The reload makes this read the stored value. The fallback -1 tells a missing entry from a
  // stored 0.
  EXPECT_EQ(Prefs::GetInt("Haptics", -1), 1);
  setting->Change(false);
  EXPECT_EQ(Prefs::GetInt("Haptics", -1), 0);
  EXPECT_FALSE(Haptics::Enabled());
}

TEST_F(HapticsSettingTest, TheStoredChoiceComesBackAtTheNextStart) {
  Make()->Change(true);
  // Switched off by hand, so only ApplyStored can explain the flag being on again.
  Haptics::SetEnabled(false);
  Prefs::Reload();
  HapticsSettingController::ApplyStored();
  EXPECT_TRUE(Haptics::Enabled());
  Haptics::SetEnabled(false);
  Make();
  EXPECT_TRUE(Haptics::Enabled());
}

TEST_F(HapticsSettingTest, BoundToggleShowsTheChoiceAndChangesIt) {
  Prefs::SetInt("Haptics", 1);
  auto* toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
  int changes = 0;
  toggle->OnValueChanged.Subscribe([&](bool) { ++changes; });
  HapticsSettingController* setting = Make();
  setting->BindToggle(*toggle);
  EXPECT_TRUE(toggle->IsOn());
  // Binding copies the stored choice into the toggle without raising its event.
  EXPECT_EQ(changes, 0);
  toggle->SetIsOn(false);
  EXPECT_EQ(Prefs::GetInt("Haptics", -1), 0);
  EXPECT_FALSE(Haptics::Enabled());
  setting->Change(true);
  EXPECT_TRUE(toggle->IsOn());
  // The one event came from SetIsOn. Change updates the toggle silently, which avoids a loop
  // between the two.
  EXPECT_EQ(changes, 1);
}
