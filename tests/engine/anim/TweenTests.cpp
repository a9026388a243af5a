/*
 * Drives tweens frame by frame and checks their values, loops, callbacks, targets and handles.
 * Tweens live in one static system that the frame loop advances right after Update, so most tests
 * create some, step a known time and compare with the value worked out by hand. The later tests
 * cover what is easy to break in pooled storage: stale handles, changes made from inside
 * callbacks, and allocations per frame.
 */
#include "AnimFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/AllocationCounter.h"

#include <glm/geometric.hpp>

using namespace Engine;

namespace {
// A component standing in for an image with a tint.
struct Tinted : Component {
  glm::vec4 color{1.0f, 0.5f, 0.0f, 1.0f};
};

// Shared output of FloatTween. Being global, it lets the setter capture nothing, but two such
// tweens running together overwrite each other's value.
float g_value = 0.0f;
// Has no target, so it is controlled through its handle. Linear easing makes the value equal to
// elapsed time divided by duration.
TweenHandle FloatTween(float duration = 1.0f) {
  return Tweens::Float(nullptr, 0.0f, 1.0f, duration, [](float v) { g_value = v; }).SetEase(Ease::Linear);
}
} // namespace

TEST_F(AnimTest, InstallAddsOnePhaseRightAfterUpdate) {
  // SetUp has already installed the phase; a second call must not add another.
  Tweens::Install();
  auto& subs = FrameLoop::Current().SubPhases;
  int count = 0;
  for (size_t i = 0; i < subs.size(); ++i) {
    if (subs[i].Type != TypeKeyOf<Phases::TweenUpdate>()) continue;
    ++count;
    // Stops before i - 1 would wrap around on an unsigned zero.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(subs[i - 1].Type, TypeKeyOf<Phases::Update>());
  }
  EXPECT_EQ(count, 1);
}

TEST_F(AnimTest, TweensMadeWithoutTheUpdatePhaseWarnOnce) {
  // The reset takes away the phase that SetUp installed, so the tweens made below have nothing to
  // advance them.
  Runtime::Reset();
  Tweens::KillAll();
  LogCapture log;
  FloatTween();
  FloatTween();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimTest, ScaleTweenMovesWithTheEaseAndCompletesOnce) {
  GameObject* o = GameObject::Create("o");
  int completed = 0;
  Tweens::Scale(o->GetTransform(), glm::vec3(3.0f), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Frames(10);
  // 10 frames are half of the second, so the scale is halfway from 1 to 3.
  EXPECT_NEAR(o->GetTransform().LocalScale().x, 2.0f, 1e-4f);
  EXPECT_EQ(completed, 0);
  Frames(10);
  EXPECT_EQ(o->GetTransform().LocalScale(), glm::vec3(3.0f));
  // Frames after the end, to show that the callback does not fire again.
  Frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(AnimTest, RestartAndYoyoLoops) {
  struct Case {
    LoopType type;
    int loops;
    float at1_25, end;
  };
  // At 1.25 s a restarting tween is at 0.25 again, while a yoyo is on its way back at 0.75. A yoyo
  // with an even number of loops ends at its start value, with an odd number at its end value.
  for (Case c : {Case{LoopType::Restart, 3, 0.25f, 1.0f}, Case{LoopType::Yoyo, 2, 0.75f, 0.0f},
                 Case{LoopType::Yoyo, 3, 0.75f, 1.0f}}) {
    SCOPED_TRACE(c.loops);
    int completed = 0;
    FloatTween().SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Frames(25);
    EXPECT_NEAR(g_value, c.at1_25, 1e-4f);
    // Brings the total to 4.25 s, past the longest case of 3 s.
    Frames(60);
    EXPECT_NEAR(g_value, c.end, 1e-4f);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(AnimTest, InfiniteLoopsKeepGoingUntilKilled) {
  TweenHandle h = FloatTween(0.3f).SetLoops(-1, LoopType::Yoyo);
  Frames(200);
  EXPECT_TRUE(h.IsActive());
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(AnimTest, CompleteJumpsToTheEndAndFiresKillDoesNeither) {
  int completed = 0;
  TweenHandle done = FloatTween().OnComplete([&] { ++completed; });
  Frames(4);
  done.Complete();
  EXPECT_FLOAT_EQ(g_value, 1.0f);
  EXPECT_EQ(completed, 1);
  // Completing a finished tween must neither fail nor call back twice.
  done.Complete();
  EXPECT_EQ(completed, 1);

  TweenHandle killed = FloatTween().OnComplete([&] { ++completed; });
  Frames(4);
  const float where = g_value;
  killed.Kill();
  Frames(30);
  EXPECT_FLOAT_EQ(g_value, where);
  EXPECT_EQ(completed, 1);
}

TEST_F(AnimTest, KillOnATargetEndsOnlyItsTweensAndCanComplete) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int completed = 0;
  Tweens::Scale(a->GetTransform(), glm::vec3(2.0f), 1.0f).OnComplete([&] { ++completed; });
  Tweens::PunchScale(a->GetTransform(), glm::vec3(0.5f), 1.0f);
  Tweens::Scale(b->GetTransform(), glm::vec3(2.0f), 1.0f);
  Frames(3);
  // Two tweens of a are ended, but only the first has a callback, so completed rises to 1.
  EXPECT_EQ(Tweens::Kill(&a->GetTransform(), true), 2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tweens::IsTweening(&a->GetTransform()));
  EXPECT_TRUE(Tweens::IsTweening(&b->GetTransform()));
  EXPECT_EQ(Tweens::Kill(&a->GetTransform()), 0);
}

TEST_F(AnimTest, PunchAndShakeReturnToTheStartValue) {
  GameObject* o = GameObject::Create("o");
  Transform& t = o->GetTransform();
  t.SetLocalScale(glm::vec3(2.0f));
  Tweens::PunchScale(t, glm::vec3(0.25f), 0.3f, 5, 1.0f);
  // A short frame, to look at the punch during its first outward swing.
  Frames(1, 0.02f);
  EXPECT_GT(t.LocalScale().x, 2.0f);
  Frames(10);
  EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));

  float farthest = 0.0f;
  Tweens::ShakeScale(t, 1.0f, glm::vec3(0.5f), 10, 90.0f, true);
  // 19 frames reach 0.95 s, so every sample falls inside the one-second shake.
  for (int i = 0; i < 19; ++i) {
    Frames(1);
    farthest = std::max(farthest, glm::length(t.LocalScale() - glm::vec3(2.0f)));
  }
  EXPECT_GT(farthest, 0.05f);
  // With at most 0.5 on each axis, the offset can be no longer than 0.5 * sqrt(3), about 0.866.
  EXPECT_LE(farthest, 0.5f * std::sqrt(3.0f) + 1e-4f);
  Frames(2);
  EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));
}

TEST_F(AnimTest, CompletingAPunchBeforeItStartedLeavesTheScaleAlone) {
  GameObject* o = GameObject::Create("o");
  o->GetTransform().SetLocalScale(glm::vec3(1.5f));
  // During the delay the punch has not begun, so completing it must not write a scale based on a
  // start value it never read.
  Tweens::PunchScale(o->GetTransform(), glm::vec3(1.0f), 0.3f).SetDelay(1.0f);
  Tweens::Complete(&o->GetTransform());
  EXPECT_EQ(o->GetTransform().LocalScale(), glm::vec3(1.5f));
}

TEST_F(AnimTest, DestroyedTargetsStopSilently) {
  GameObject* o = GameObject::Create("o");
  auto* image = o->AddComponent<Tinted>();
  int completed = 0;
  Tweens::Scale(o->GetTransform(), glm::vec3(2.0f), 1.0f).OnComplete([&] { ++completed; });
  // The image is passed as the target because the getter and setter hold a raw pointer to it; the
  // tween must stop before they touch a destroyed component.
  Tweens::Color(
      image, [image] { return image->color; }, [image](const glm::vec4& c) { image->color = c; }, glm::vec4(0.0f), 1.0f)
      .OnComplete([&] { ++completed; });
  Frames(2);
  GameObject::Destroy(o);
  Frames(30);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(AnimTest, ColorTweenReadsItsStartWhenTheDelayEnds) {
  GameObject* o = GameObject::Create("o");
  auto* image = o->AddComponent<Tinted>();
  Tweens::Color(
      image, [image] { return image->color; }, [image](const glm::vec4& c) { image->color = c; },
      glm::vec4(0.0f, 0.0f, 0.0f, 0.0f), 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f);
  Frames(5);
  // Changed after 0.25 s, still within the delay, so this white becomes the start. The next 15
  // frames end at 1.0 s, 0.5 s into the fade, which leaves half of it.
  image->color = glm::vec4(1.0f);
  Frames(15);
  EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
}

TEST_F(AnimTest, UnscaledTweensRunWhileTimeIsStopped) {
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::Float(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
  Tweens::Float(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetUnscaled();
  Time::SetTimeScale(0.0f);
  Frames(21);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(AnimTest, StaleHandlesDoNotReachARecycledTween) {
  TweenHandle old = FloatTween();
  old.Kill();
  // Runs a frame after the kill so that the freed tween can be reused by the next one.
  Frames(1);
  TweenHandle fresh = FloatTween();
  old.Kill();
  // If the old handle reached the new tween, endless loops would keep it active past the 25 frames
  // below.
  old.SetLoops(-1);
  EXPECT_TRUE(fresh.IsActive());
  Frames(25);
  EXPECT_FALSE(fresh.IsActive());
}

TEST_F(AnimTest, CallbacksMayStartAndKillTweens) {
  TweenHandle other = FloatTween(5.0f);
  int chained = 0;
  // The callback runs while the tweens are being updated, so ending another tween and adding one
  // there must not upset that pass. The other tween lasts 5 s and could not have ended by itself
  // in 10 frames.
  FloatTween(0.1f).OnComplete([&] {
    other.Kill();
    FloatTween(0.1f).OnComplete([&] { ++chained; });
  });
  Frames(10);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(chained, 1);
}

TEST_F(AnimTest, SteadyStateFramesAllocateNothing) {
  GameObject* o = GameObject::Create("o");
  Transform* t = &o->GetTransform();
  // Completing first runs the previous punch's callback, which sets the scale back to 1, so
  // leftovers do not add up from one cycle to the next.
  auto cycle = [t] {
    Tweens::Complete(t);
    Tweens::PunchScale(*t, glm::vec3(0.2f), 0.1f).OnComplete([t] { t->SetLocalScale(glm::vec3(1.0f)); });
    Tweens::ShakeScale(*t, 0.1f, glm::vec3(0.1f));
    FloatTween(0.2f).SetLoops(2, LoopType::Yoyo);
  };
  // Warm-up. The float tween lasts 2 * 0.2 s, or 8 frames, and one starts each frame, so after 20
  // frames the number of live tweens has levelled off and storage has grown as far as it needs to.
  for (int i = 0; i < 20; ++i) {
    cycle();
    Frames(1);
  }
  // Created only after the warm-up, so the growth before it is not counted.
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 200; ++i) {
    cycle();
    Frames(1);
  }
  EXPECT_EQ(counter.Count(), 0u);
}
