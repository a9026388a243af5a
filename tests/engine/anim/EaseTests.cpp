/*
 * Checks the easing functions at the start, middle and end of their range, and their clamping
 * outside it.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

using Engine::Ease;

namespace {
struct EaseCase {
  Ease ease;
  // Expected result at progress 0.5; the back and elastic eases may leave the range 0 to 1 here.
  float half;
};

// In and Out mirror each other, so their halves add up to 1, as in 0.2928932 + 0.7071068; InOut
// gives 0.5.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};
} // namespace

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHitsItsHalfwayValue) {
  for (const auto& c : kCases) {
    // Names the failing ease by its enum value.
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Engine::ApplyEase(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Engine::ApplyEase(c.ease, 0.5f), c.half, 1e-4f);
    EXPECT_NEAR(Engine::ApplyEase(c.ease, 1.0f), 1.0f, 1e-5f);
  }
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
  EXPECT_FLOAT_EQ(Engine::ApplyEase(Ease::OutBack, -3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Engine::ApplyEase(Ease::InElastic, 7.0f), 1.0f);
}
