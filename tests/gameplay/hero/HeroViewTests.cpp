/*
 * Attaches the hero's picture, the jetpack hum and the joystick picture to the rig supplied by
 * HeroTest, steps frames and checks what each component shows or plays. Both derived fixtures
 * build their object inactive, fill in the component's fields and only then activate it. Tests act
 * through the body's velocity, the OnMove event, the config, the time scale or a small mode
 * source, and read the outcome from the animator, materials, particles and audio source.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/HeroViewController.h"
#include "gameplay/hero/IGameModeSource.h"
#include "gameplay/hero/JetpackSfxController.h"
#include "gameplay/hero/JoystickScreen.h"
#include "tests/gameplay/hero/HeroFixture.h"
#include "tests/gameplay/hero/ViewRig.h"

#include <array>

using HeroTests::HeroTest;

namespace {

class HeroViewTest : public HeroTest {
protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Created inactive so that the controller's references and the playOnAwake flags are in place
    // before SetActive(true) below.
    auto* picture = Engine::GameObject::Create("Picture", &heroObject->GetTransform(), false);
    view = picture->AddComponent<Gameplay::HeroViewController>();
    view->heroController = hero;
    view->heroPickUpController = carry;
    view->animator = picture->AddComponent<Engine::Animator>();
    view->mouthRenderer = HeroTests::AddQuadRenderer(*picture);
    auto* bodyObject = Engine::GameObject::Create("Body", &picture->GetTransform());
    view->bodyRenderer = HeroTests::AddQuadRenderer(*bodyObject);
    view->sweatVfx = picture->AddComponent<Engine::ParticleSystem>();
    // Left on, playOnAwake could start the particles at activation, and IsPlaying() would no
    // longer show what the controller did.
    view->sweatVfx->playOnAwake = false;
    view->grabVfx =
        Engine::GameObject::Create("Grab", &picture->GetTransform())->AddComponent<Engine::ParticleSystem>();
    view->grabVfx->playOnAwake = false;
    picture->SetActive(true);
    Frames(1);
  }
  glm::vec2 MouthOffset() const { return HeroTests::MaterialOf(*view->mouthRenderer).GetTextureOffset("_MainTex"); }
  Engine::Color BodyEmission() const { return HeroTests::MaterialOf(*view->bodyRenderer).GetColor("_EmissionColor"); }
  // Raises OnMove by hand, with no frame between setting the velocity and the event. The event's
  // argument is 0 at every speed, so differing results come from the body's velocity alone.
  void Move(float speed) {
    body->SetVelocity({speed, 0, 0});
    hero->OnMove.Raise(0.0f);
  }

  Gameplay::HeroViewController* view = nullptr;
};

TEST_F(HeroViewTest, TheAnimatorFollowsTheRequestedDirection) {
  hero->HandleInputChanged({0.3f, -0.8f});
  Frames(1);
  EXPECT_FLOAT_EQ(view->animator->GetFloat("moveX"), 0.3f);
  EXPECT_FLOAT_EQ(view->animator->GetFloat("moveY"), -0.8f);
}

TEST_F(HeroViewTest, AStuckLoadMakesTheHeroSweatUntilItMovesAgain) {
  Move(0.0f);
  EXPECT_FALSE(view->IsInSweatMode()) << "with nothing carried nothing changes";

  PlaceOre({0.5f, 0, 0});
  Frames(2);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  EXPECT_FALSE(view->IsInSweatMode());
  // The sweat threshold is a speed of 0.1: 0.05 lies below it and turns the sweat on, 0.5 further
  // down lies above it and turns it off.
  Move(0.05f);
  ASSERT_TRUE(view->IsInSweatMode());
  EXPECT_EQ(MouthOffset(), glm::vec2(0.0f, 0.5f));
  EXPECT_EQ(BodyEmission(), Engine::Color(0.7f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(view->sweatVfx->IsPlaying());

  Move(0.1f);
  EXPECT_TRUE(view->IsInSweatMode()) << "exactly the threshold changes nothing";
  Move(0.5f);
  EXPECT_FALSE(view->IsInSweatMode());
  // Leaving sweat mode has to undo all three signs: mouth offset, body emission and particles.
  EXPECT_EQ(MouthOffset(), glm::vec2(0.0f));
  EXPECT_EQ(BodyEmission(), Engine::Colors::Black);
  EXPECT_FALSE(view->sweatVfx->IsPlaying());
}

TEST_F(HeroViewTest, AFullStopUnderAHeavyLoadSwitchesTheSweatOn) {
  config.weightEnabled = true;
  heroData.baseMovementForce = 1.0f; // one ore of 1.5 outweighs it
  PlaceOre({0.5f, 0, 0});
  Frames(2);
  // Starts at a value the test does not expect, so an OnMove that never fires cannot pass for a
  // share of 0.
  float share = -1.0f;
  hero->OnMove.Subscribe([&](float f) { share = f; });
  hero->HandleInputChanged({1, 0});
  Frames(1);
  EXPECT_EQ(share, 0.0f);
  EXPECT_TRUE(view->IsInSweatMode());
}

TEST_F(HeroViewTest, GrabbingStopsTheSweatAndRestartsTheGrabBurst) {
  PlaceOre({0.5f, 0, 0});
  Frames(2);
  Move(0.0f);
  ASSERT_TRUE(view->IsInSweatMode());
  // The second ore lies on the other side of the hero. The test raises no OnMove after it, so the
  // grab is what has to end the sweat.
  PlaceOre({-0.5f, 0, 0});
  Frames(2);
  EXPECT_EQ(carry->GrabbedCount(), 2);
  EXPECT_FALSE(view->IsInSweatMode());
  EXPECT_TRUE(view->grabVfx->IsPlaying());
}

// Lets a test switch protect mode by flipping a field, without a real mode manager.
struct ModeSource : Gameplay::IGameModeSource {
  bool protect = false;
  bool IsProtectMode() const override { return protect; }
};

class JetpackTest : public HeroTest {
protected:
  void SetUp() override {
    HeroTest::SetUp();
    auto* go = Engine::GameObject::Create("Jetpack", &heroObject->GetTransform(), false);
    source = go->AddComponent<Engine::AudioSource>();
    // 4410 samples at 44100 Hz last a tenth of a second; looping keeps the source playing beyond
    // that.
    const std::array<float, 4410> samples{};
    source->SetClip(Engine::AudioClip::FromSamples("hum", samples, 44100));
    source->SetLoop(true);
    sfx = go->AddComponent<Gameplay::JetpackSfxController>();
    sfx->heroController = hero;
    sfx->source = source;
    sfx->settings = {.idlePitch = 0.8f,
                     .idleVolume = 0.4f,
                     .maxMovePitch = 1.8f,
                     .pitchChangeSpeed = 10.0f,
                     .maxVelocity = 5.0f,
                     .maxVolume = 0.9f};
    go->SetActive(true);
  }
  Engine::AudioSource* source = nullptr;
  Gameplay::JetpackSfxController* sfx = nullptr;
};

TEST_F(JetpackTest, PitchAndVolumeEaseTowardsTheSpeedShare) {
  Frames(1);
  EXPECT_TRUE(source->IsPlaying()) << "no mode yet counts as Dig";
  body->SetVelocity({2.5f, 0, 0}); // half the top speed
  const float speed = glm::length(body->Velocity());
  // The share of the remaining gap that one frame closes: pitchChangeSpeed times the fixed step.
  const float k = 10.0f * Engine::Time::FixedDeltaTime();
  Frames(1);
  const float r = speed / 5.0f;
  // At half the top speed r is 0.5, so the pitch heads for 1.3 and the volume for 0.65. One frame
  // covers only the part k of the way: with a k of 0.2 the pitch would reach 0.9 and the volume
  // 0.45.
  EXPECT_NEAR(source->Pitch(), 0.8f + (0.8f + r * (1.8f - 0.8f) - 0.8f) * k, 1e-3f);
  EXPECT_NEAR(source->Volume(), 0.4f + (0.4f + r * (0.9f - 0.4f) - 0.4f) * k, 1e-3f);
}

TEST_F(JetpackTest, PausedGameOrProtectModePausesTheHumWithoutStoppingIt) {
  ModeSource mode;
  sfx->gameModeSource = &mode;
  Frames(1);
  ASSERT_TRUE(source->IsPlaying());

  Engine::Time::SetTimeScale(0.0f);
  Frames(1);
  // IsPaused() tells a pause from a stop, which IsPlaying() alone would not.
  EXPECT_TRUE(source->IsPaused());
  Engine::Time::SetTimeScale(1.0f);
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());

  mode.protect = true;
  Frames(1);
  EXPECT_TRUE(source->IsPaused());
  mode.protect = false;
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());
}

} // namespace

namespace {

TEST_F(HeroTest, TheJoystickPictureShowsExactlyWhileTheTuningAsksForIt) {
  auto* screenObject = Engine::GameObject::Create("JoystickScreen", nullptr, false);
  auto* screen = screenObject->AddComponent<Gameplay::JoystickScreen>();
  screen->joystick = Engine::GameObject::Create("Picture", &screenObject->GetTransform());
  screenObject->SetActive(true);
  Injector().Inject(screen);
  // Going from false to true and back covers both switches; each change of the config must show
  // after a single frame, without injecting again.
  for (bool visible : {false, true, false}) {
    config.joystickVisible = visible;
    Frames(1);
    EXPECT_EQ(screen->joystick->ActiveSelf(), visible);
  }
}

} // namespace
