/*
 * Plays the shipped gameplay scene headless and checks that the HUD follows the game. HudTest gets
 * past the briefing and takes the UI frame, the camp and the hero's carrying from the injector;
 * WaveHudTest adds the wave cycle and the game mode on top. Tests change the game through its
 * controllers or raise a button's OnClick, then read labels, sliders and active flags. Waits are
 * counted in frames at 60 to the second, often with a few to spare.
 */
#include "content/config/ConfigAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/hud/CarrySizeInfoScreen.h"
#include "gameplay/hud/DamageVignetteScreen.h"
#include "gameplay/hud/GameInfoScreen.h"
#include "gameplay/hud/HitMarkerScreen.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/hud/WaveProgressBar.h"
#include "gameplay/hud/WaveWarningScreen.h"
#include "gameplay/pickups/PickUpData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/stats/IStatOwner.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/WorldTargetPin.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HeadlessGame;

// The shipped gameplay scene, headless, from the moment play begins.
class HudTest : public ::testing::Test {
protected:
  void SetUp() override {
    HeadlessGame::Load("GameplayScene");
    // 240 frames are four seconds, run before the briefing is confirmed; play begins with that
    // confirmation.
    HeadlessGame::Frames(240);
    ASSERT_TRUE(TestSupport::ConfirmBriefing());
    frame = Get<Kiv::UiFramework::UIFrame>();
    camp = Get<Gameplay::CampHealthController>();
    carry = Get<Gameplay::HeroPickUpController>();
    // A failed assertion in SetUp() keeps googletest from running the test body, so the tests use
    // these pointers without checking them.
    ASSERT_TRUE(frame && camp && carry);
  }

  template <class T> static T* Get(const char* id = "") { return HeadlessGame::Injector().Get<T>(id); }
  // A missing component counts as not shown, and so does one whose own object is active under an
  // inactive parent.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }

  // Ore dropped on the hero, which grabs what its carry size allows.
  void DropOreOnHero(int count) {
    const auto& copper = Content::ConfigAssets().Get<Gameplay::PickUpData>("CopperOre");
    // Create() takes whole cells, so the hero's position is rounded to the nearest one: x = 1.6
    // drops the ore in column 2. The half second that follows gives the hero time to grab.
    const glm::vec3 at = Get<Gameplay::HeroController>()->GetTransform().Position();
    Get<Gameplay::PickUpManager>()->Create(copper, {int(std::round(at.x)), int(std::round(at.y))}, count);
    HeadlessGame::Frames(30);
  }

  // As a member it is constructed before SetUp() loads the scene and lives until the fixture is
  // destroyed.
  HeadlessGame game{"hud"};
  Kiv::UiFramework::UIFrame* frame = nullptr;
  Gameplay::CampHealthController* camp = nullptr;
  Gameplay::HeroPickUpController* carry = nullptr;
};

TEST_F(HudTest, TheCampsBarShowsItsHealthInPointsAndEveryHitFlashesTheEdges) {
  auto& info = frame->Get<Gameplay::UI::GameInfoScreen>();
  auto& vignette = frame->Get<Gameplay::UI::DamageVignetteScreen>();
  ASSERT_TRUE(info.IsOpened() && vignette.IsOpened());
  Engine::Label* figures = info.healthSliderBar->healthText.Get();
  ASSERT_NE(figures, nullptr);
  EXPECT_EQ(camp->MaxHp(), 100.0f);
  EXPECT_EQ(figures->Text(), "100");
  Engine::Image* edges = vignette.vignette.Get();
  EXPECT_FALSE(Shown(edges));

  Gameplay::DamageInfo hit;
  hit.DamagePoints = 12.2f;
  camp->ApplyDamage(hit);
  HeadlessGame::Frame();
  EXPECT_EQ(figures->Text(), "88") << "87.8 points left, rounded up";
  EXPECT_TRUE(Shown(edges));
  // Stops about ten frames before the first flash would end. The second hit lands there, and
  // twenty frames later the first flash alone would be over, so edges still visible can only come
  // from a restart.
  HeadlessGame::Frames(int(vignette.duration * 60.0f) - 10);
  EXPECT_TRUE(Shown(edges)) << "still fading";
  camp->ApplyDamage(hit);
  HeadlessGame::Frames(20);
  EXPECT_TRUE(Shown(edges)) << "the second hit restarted the flash";
  HeadlessGame::Frames(int(vignette.duration * 60.0f));
  EXPECT_FALSE(Shown(edges));
}

TEST_F(HudTest, TheCarriedCountShowsWhileCarryingAndTurnsFullAtTheCarrySize) {
  auto& screen = frame->Get<Gameplay::UI::CarrySizeInfoScreen>();
  ASSERT_TRUE(screen.IsOpened());
  EXPECT_FALSE(screen.container->ActiveSelf()) << "nothing carried";
  // This is the 3 after the slash in the labels below.
  ASSERT_EQ(Get<Gameplay::Stats::ICarrySizeStatOwner>()->Value(), 3.0f);

  DropOreOnHero(1);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  EXPECT_TRUE(screen.container->ActiveSelf());
  EXPECT_EQ(screen.grabbedCountText->Text(), "1/3");
  EXPECT_TRUE(screen.progressGroup->ActiveSelf());
  EXPECT_FALSE(screen.fullGroup->ActiveSelf());

  // One carried and three dropped make four for three places. The one left over stays in reach as
  // the closest target for the button below.
  DropOreOnHero(3);
  ASSERT_EQ(carry->GrabbedCount(), 3) << "the fourth waits at the carry limit";
  EXPECT_EQ(screen.grabbedCountText->Text(), "3/3");
  EXPECT_TRUE(screen.fullGroup->ActiveSelf());
  EXPECT_FALSE(screen.progressGroup->ActiveSelf());

  // The grab button takes the one left past the limit.
  auto& info = frame->Get<Gameplay::UI::GameInfoScreen>();
  ASSERT_NE(carry->ClosestTarget(), nullptr);
  EXPECT_TRUE(info.pickUpButton->Interactable());
  info.pickUpButton->OnClick.Raise();
  EXPECT_EQ(carry->GrabbedCount(), 4);
  EXPECT_EQ(screen.grabbedCountText->Text(), "4/3");
  // The count is expected right after the click, but the button's state only after a frame has
  // run.
  HeadlessGame::Frame();
  EXPECT_FALSE(info.pickUpButton->Interactable()) << "nothing left in reach";
  EXPECT_FALSE(info.dropButton->GetGameObject().ActiveSelf()) << "the shipped run does not drop";

  // Taking the whole load away must hide the display at once, with no frame in between.
  carry->AcquireAll();
  EXPECT_FALSE(screen.container->ActiveSelf());
}

TEST_F(HudTest, ThePauseAndHelpButtonsOpenTheirScreensAndStopPlay) {
  auto& info = frame->Get<Gameplay::UI::GameInfoScreen>();
  info.pauseButton->OnClick.Raise();
  EXPECT_TRUE(frame->Get<Gameplay::UI::PauseMenuScreen>().IsOpened());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  frame->Close<Gameplay::UI::PauseMenuScreen>();
  info.howToButton->OnClick.Raise();
  EXPECT_TRUE(frame->Get<Gameplay::HowToPlayScreen>().IsOpened());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  frame->Close<Gameplay::HowToPlayScreen>();
  // Both screens set the time scale to 0; a scale of 1 after both have closed shows that neither
  // pause is left behind.
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The shipped wave cycle: a minute between waves, the last ten seconds a warning.
class WaveHudTest : public HudTest {
protected:
  void SetUp() override {
    HudTest::SetUp();
    waves = Get<Gameplay::WaveManager>();
    modes = Get<Gameplay::GameModeManager>();
    ASSERT_TRUE(waves && modes);
    timer =
        frame->Get<Gameplay::UI::GameInfoScreen>().GetGameObject().GetComponentInChildren<Gameplay::WaveProgressBar>();
    warning = &frame->Get<Gameplay::UI::WaveWarningScreen>();
    ASSERT_TRUE(timer && warning->IsOpened());
  }
  // Fractions of a frame are dropped: 0.99 seconds make 59 frames.
  static void Seconds(float seconds) { HeadlessGame::Frames(int(seconds * 60.0f)); }
  // True only when the orbiting sign, the banner and the first trail element are all active, so
  // one hidden part is enough for false.
  bool SignsShown() const {
    return warning->orbitingWarningSign->GetGameObject().ActiveSelf() && warning->banner->ActiveSelf() &&
           warning->trail[0]->GetGameObject().ActiveSelf();
  }
  // Kept apart from SignsShown() because it follows other rules: this sign appears during the
  // warning, the others once a wave comes while digging.
  bool ZoneSignShown() const { return warning->defendWarningSign->GetGameObject().ActiveSelf(); }

  Gameplay::WaveManager* waves = nullptr;
  Gameplay::GameModeManager* modes = nullptr;
  Gameplay::WaveProgressBar* timer = nullptr;
  Gameplay::UI::WaveWarningScreen* warning = nullptr;
};

TEST_F(WaveHudTest, TheTimerCountsDownEachIntervalAndWarnsOnceBeforeTheWave) {
  ASSERT_TRUE(waves->IsRunning()) << "the cycle starts with play";
  HeadlessGame::Frame();
  EXPECT_TRUE(timer->body->ActiveSelf());
  // Counted from the interval's start, a few frames before the HUD was found.
  Seconds(45.0f - static_cast<float>(Engine::Time::TimeSinceStart() - waves->WaveCompleteTime()));
  // 45 of 60 seconds have passed, so 15 remain and the slider stands at 15/60 = 0.25. The
  // tolerance of 0.01 equals 0.6 seconds.
  EXPECT_EQ(timer->timeText->Text(), "00:15");
  EXPECT_NEAR(timer->sliderBar->Value(), 0.25f, 0.01f);
  EXPECT_FALSE(timer->animator->IsPlaying(Gameplay::WaveProgressBar::WarningTrigger));
  EXPECT_FALSE(ZoneSignShown());

  // Brings the interval to about 51 seconds, just inside the warning that covers the last ten.
  Seconds(6.0f);
  ASSERT_TRUE(waves->IsWarning());
  EXPECT_TRUE(timer->animator->IsPlaying(Gameplay::WaveProgressBar::WarningTrigger));
  EXPECT_TRUE(ZoneSignShown()) << "the wave may be started early at the zone";
  EXPECT_FALSE(SignsShown());

  // About 61 seconds in all, past the end of the interval, so the wave has begun.
  Seconds(10.0f);
  ASSERT_TRUE(waves->WaveInProgress());
  EXPECT_EQ(timer->sliderBar->Value(), 0.0f);
  EXPECT_TRUE(timer->waveLabel->ActiveSelf());
  EXPECT_FALSE(timer->countdown->ActiveSelf());
  EXPECT_TRUE(timer->animator->IsPlaying(Gameplay::WaveProgressBar::AttackTrigger));
  EXPECT_TRUE(SignsShown()) << "the wave came while digging";

  // Manning the turret clears every sign within one frame, although the wave goes on.
  modes->Change(Gameplay::GameMode::Protect);
  HeadlessGame::Frame();
  EXPECT_FALSE(SignsShown());
  EXPECT_FALSE(ZoneSignShown());
  EXPECT_FALSE(frame->Get<Gameplay::UI::GameInfoScreen>().pickUpButton->GetGameObject().ActiveSelf())
      << "the turret's view is left to the fight";
}

TEST_F(WaveHudTest, NoSignsForAWaveThatFindsTheTurretManned) {
  waves->Run();
  modes->Change(Gameplay::GameMode::Protect);
  // A second longer than the interval, so the wave starts while the mode is already Protect.
  Seconds(61.0f);
  ASSERT_TRUE(waves->WaveInProgress());
  EXPECT_FALSE(SignsShown());
  EXPECT_FALSE(ZoneSignShown());
}

TEST_F(HudTest, EveryHitOnAnEnemyLeavesAMarkWhereItLandedForAMoment) {
  auto& screen = frame->Get<Gameplay::UI::HitMarkerScreen>();
  ASSERT_TRUE(screen.IsOpened());
  // Counts the marks currently active. Marks are switched on and off rather than created, so the
  // list itself says nothing about hits.
  const auto shown = [&screen] {
    int count = 0;
    for (auto& marker : screen.markers) count += marker->GetGameObject().ActiveSelf() ? 1 : 0;
    return count;
  };
  auto* enemies = Get<Gameplay::EnemyManager>();
  const auto kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
  Gameplay::EnemyController& enemy = enemies->Create({kinds.front()});
  HeadlessGame::Frames(2);
  EXPECT_EQ(shown(), 0);
  // Two hits without a frame between them must each take a mark of their own.
  enemy.ApplyDamage(Gameplay::DamageInfo{nullptr, 1.0f});
  enemy.ApplyDamage(Gameplay::DamageInfo{nullptr, 1.0f});
  EXPECT_EQ(shown(), 2);
  // The two extra frames carry the wait past the end of the marks' display time.
  HeadlessGame::Frames(int(screen.duration * 60.0f) + 2);
  EXPECT_EQ(shown(), 0);

  // More hits at once than marks: the oldest is taken again.
  for (size_t i = 0; i < Gameplay::UI::HitMarkerScreen::MarkerCount + 3; ++i)
    enemy.ApplyDamage(Gameplay::DamageInfo{nullptr, 0.01f});
  // Three hits more than there are marks, all without a frame between them, still leave exactly
  // MarkerCount active. At 0.01 points each they add up to very little damage.
  EXPECT_EQ(shown(), int(Gameplay::UI::HitMarkerScreen::MarkerCount));
}

} // namespace
