/*
 * Checks what switching between the dig and protect modes turns on and off, and when. A change to
 * protect swaps the cameras and hides the digging side at once, but the turret, its aim and its
 * two screens wait until the camera blend is over. Going back to dig disarms them within the call
 * itself. Tests therefore look both straight after a change and after a counted number of frames,
 * with two spare frames past the blend.
 */
#include "lib/feedback/CameraShakeData.h"
#include "lib/feedback/CameraShakeManager.h"
#include "tests/support/ModeFixture.h"

#include <stdexcept>

namespace {

using Gameplay::GameMode;
using RunTests::ModeTest;

TEST_F(ModeTest, EverythingOfBothModesStartsOffAndAnEarlyDigWaitsForTheManager) {
  auto* go = Engine::GameObject::Create("GameModeManager");
  manager = go->AddComponent<Gameplay::GameModeManager>();
  // With the hero unbound the manager's injection cannot complete, which leaves it unready for the
  // change requested below.
  Injector().Unbind(hero);
  Injector().Inject(manager); // the hero is still missing
  manager->Change(GameMode::Dig);
  Frames(3);
  EXPECT_FALSE(manager->CurrentGameMode().has_value());

  Injector().Bind(hero);
  // Binding the hero switches nothing on by itself; the kept request is carried out in the next
  // frame.
  EXPECT_FALSE(Active(mainCamera) || Active(defendCamera) || Active(hero) || Active(joystick) || Active(turret) ||
               Active(defendZone) || Active(powerUpBar));
  Frames(1);
  EXPECT_EQ(manager->CurrentGameMode(), GameMode::Dig);
  EXPECT_TRUE(Active(mainCamera) && Active(hero) && Active(joystick) && Active(defendZone) && Active(powerUpBar));
  EXPECT_FALSE(Active(defendCamera) || Active(turret) || aim->Enabled());
}

TEST_F(ModeTest, ProtectArmsTheTurretOnlyOnceTheBlendToTheDefendCameraHasFinished) {
  Manager().Change(GameMode::Dig);
  Frames(BlendFrames + 2);
  Manager().Change(GameMode::Protect);
  EXPECT_TRUE(Manager().IsProtectMode());
  EXPECT_FALSE(Active(mainCamera) || Active(hero) || Active(joystick) || Active(defendZone) || Active(powerUpBar));
  EXPECT_TRUE(Active(defendCamera));
  // Halfway through the blend the mode already reads as protect, yet nothing of the turret may be
  // on.
  Frames(BlendFrames / 2);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FALSE(Active(turret) || aim->Enabled() || CrosshairOpen() || HintOpen());

  // Together with the first half this runs just past the end of the blend.
  Frames(BlendFrames / 2 + 2);
  EXPECT_TRUE(Active(turret) && turret->Enabled() && aim->Enabled());
  EXPECT_TRUE(CrosshairOpen() && HintOpen());
  // Shakes without a camera of their own shake the mode's camera.
  Kiv::VuvivOre::CameraShakeData shake;
  shake.AmplitudeGain = 1.0f;
  shake.Duration = 1.0f;
  Kiv::VuvivOre::CameraShakeManager::Instance().Shake(shake);
  EXPECT_EQ(Kiv::VuvivOre::CameraShakeManager::Instance().CurrentCamera(), defendCamera);
}

TEST_F(ModeTest, ChangingToTheCurrentModeChangesNothing) {
  EnterProtect();
  Frames(1);
  // The open screens and the armed turret must survive the repeated request. The frame after it
  // gives a delayed effect time to show.
  Manager().Change(GameMode::Protect);
  Frames(1);
  EXPECT_TRUE(CrosshairOpen() && HintOpen() && aim->Enabled() && Active(turret));
}

TEST_F(ModeTest, BackToDigClosesTheTurretsScreensAndDisarmsIt) {
  EnterProtect();
  Manager().Change(GameMode::Dig);
  // No frame runs in between, so the disarming has to happen inside the change and cannot wait for
  // the blend back.
  EXPECT_FALSE(CrosshairOpen() || HintOpen() || aim->Enabled() || turret->Enabled() || Active(turret));
  EXPECT_TRUE(Active(hero) && Active(joystick) && Active(mainCamera));
  EXPECT_FALSE(Manager().IsProtectMode());
}

TEST_F(ModeTest, AModeOutsideTheListIsRefused) {
  Manager().Change(GameMode::Dig);
  // 7 is no listed mode. The refusal comes before anything is stored, so dig stays current.
  EXPECT_THROW(Manager().Change(static_cast<GameMode>(7)), std::out_of_range);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
}

TEST_F(ModeTest, TheProtectHintShowsOnEveryEntryAndClosesOnTheFirstAimMove) {
  EnterProtect();
  ASSERT_TRUE(HintOpen());
  Engine::Input::InjectPointerDown(0, {640, 360});
  Frames(2);
  EXPECT_TRUE(HintOpen()) << "a finger held still does not move the aim";
  // 60 pixels to the side is the first real movement of the finger, and that closes the hint but
  // not the crosshair.
  Engine::Input::InjectPointerMove(0, {700, 360});
  Frames(1);
  EXPECT_FALSE(HintOpen());
  EXPECT_TRUE(CrosshairOpen());
  Engine::Input::InjectPointerUp(0, {700, 360});

  // A second entry, with both blends run to their end, shows that closing the hint once does not
  // keep it away later.
  Manager().Change(GameMode::Dig);
  Frames(BlendFrames + 2);
  Manager().Change(GameMode::Protect);
  Frames(BlendFrames + 2);
  EXPECT_TRUE(HintOpen());
}

} // namespace
