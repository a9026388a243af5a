/*
 * Checks how the animator stores parameters, delivers triggers and plays clips, and how the curves
 * behind those clips evaluate. Setting a trigger only marks it; the next frame's update reports it
 * to subscribers or starts a clip bound to it. Clips push their values out through setter
 * callbacks, so the tests watch local variables while stepping fixed frames.
 */
#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <vector>

using namespace Engine;

namespace {
// Records each reported trigger id in order, so tests can tell one firing from several.
class AnimatorTest : public AnimTest {
protected:
  void SetUp() override {
    AnimTest::SetUp();
    animator = GameObject::Create("view")->AddComponent<Animator>();
    animator->OnTrigger().Subscribe([this](int id) { fired.push_back(id); });
  }
  Animator* animator = nullptr;
  std::vector<int> fired;
};
} // namespace

TEST_F(AnimatorTest, FloatParametersReadBackByNameOrId) {
  // The hash is computed at compile time and must address the same parameter as the name does.
  constexpr int moveX = Animator::StringToHash("moveX");
  EXPECT_FLOAT_EQ(animator->GetFloat(moveX), 0.0f);
  animator->SetFloat("moveX", 0.5f);
  animator->SetFloat("moveY", -1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat(moveX), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("moveY"), -1.0f);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAtTheNextUpdate) {
  animator->SetTrigger("Drill");
  animator->SetTrigger("Drill");
  EXPECT_TRUE(animator->IsTriggerSet("Drill"));
  EXPECT_TRUE(fired.empty());
  Frames(3);
  // Two calls before the update collapse into one firing, and the later frames add none.
  EXPECT_EQ(fired, std::vector<int>{Animator::StringToHash("Drill")});
  EXPECT_FALSE(animator->IsTriggerSet("Drill"));
}

TEST_F(AnimatorTest, AResetTriggerDoesNotFire) {
  animator->SetTrigger("Warning");
  animator->ResetTrigger("Warning");
  Frames(2);
  EXPECT_TRUE(fired.empty());
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsTriggerUntilEnabled) {
  animator->SetEnabled(false);
  animator->SetTrigger("Idle");
  Frames(2);
  EXPECT_TRUE(fired.empty());
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(AnimatorTest, AClipPlaysOnceAndStopsOnItsLastFrame) {
  float value = -1.0f;
  AnimationClip clip("AnimIn");
  clip.AddFloat(AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 10.0f}}), [&](float v) { value = v; });
  animator->AddClip(std::move(clip));
  ASSERT_TRUE(animator->Play("AnimIn"));
  // Play applies the first key at once, before a frame has run; the starting value of -1 would
  // show if it did not.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Frames(10);
  EXPECT_TRUE(animator->IsPlaying("AnimIn"));
  // 10 frames of 0.05 s reach 0.5 s, half of the ramp to 10.
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  // 22 frames make 1.1 s, past the end of the clip; time and value must stop at the last key
  // instead of overshooting.
  Frames(12);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FLOAT_EQ(animator->PlayingTime(), 1.0f);
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndKeepsPlaying) {
  glm::vec3 value{0.0f};
  AnimationClip clip("Pulse", true);
  auto ramp = AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
  clip.AddVector(ramp, ramp, AnimationCurve::Constant(3.0f), [&](const glm::vec3& v) { value = v; });
  animator->AddClip(std::move(clip));
  animator->Play("Pulse");
  Frames(25);
  EXPECT_TRUE(animator->IsPlaying());
  // 25 frames make 1.25 s, which wraps to 0.25 s in the second round.
  EXPECT_NEAR(value.x, 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(value.z, 3.0f);
}

TEST_F(AnimatorTest, ATriggerCanStartAClip) {
  glm::vec4 color{0.0f};
  AnimationClip clip("Flash");
  clip.AddColor(AnimationCurve::Constant(1.0f), AnimationCurve::Constant(0.0f), AnimationCurve::Constant(0.0f),
                AnimationCurve::Linear({{0.0f, 1.0f}, {0.5f, 0.0f}}), [&](const glm::vec4& c) { color = c; });
  animator->AddClip(std::move(clip));
  animator->PlayOnTrigger("Attack", "Flash");
  animator->SetTrigger("Attack");
  // A single frame has to both consume the trigger and apply the clip's first colours.
  Frames(1);
  EXPECT_TRUE(animator->IsPlaying("Flash"));
  EXPECT_FLOAT_EQ(color.r, 1.0f);
}

TEST_F(AnimatorTest, PlayingAnUnknownClipWarns) {
  LogCapture log;
  EXPECT_FALSE(animator->Play("Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
  EXPECT_FALSE(animator->IsPlaying());
}

TEST(AnimationCurve, HermiteKeysAndHeldEnds) {
  // The line rises by 2 per unit of time, so time 2 gives 4. Before the first key and after the
  // last, the end values 2 and 6 are held.
  auto line = AnimationCurve::Linear({{1.0f, 2.0f}, {3.0f, 6.0f}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.0f), 2.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 6.0f);
  auto smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(smooth.Duration(), 1.0f);
}
