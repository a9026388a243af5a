#include "gameplay/run/RunReward.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Case {
  float progress;
  int quantity;
  int paid;
};

TEST(RunRewardTest, ARunPaysTheShareItsObjectiveReachedRoundedUp) {
  constexpr int Most = std::numeric_limits<int>::max();
  const Case cases[] = {
      {0.0f, 100, 0},        // no progress, nothing
      {0.5f, 1, 1},          // half of one is one
      {0.5f, 5, 3},          // 2.5 rounds up
      {0.3f, 25, 8},         // 7.5 rounds up
      {1e-6f, 10, 1},        // any progress earns a unit
      {1.0f, 100, 100},      // a win pays in full
      {1.5f, 100, 150},      // progress is not clamped
      {3.0f / 15.0f, 5, 1},  // 0.2000000030 of 5 is one, not two
      {7.0f / 10.0f, 10, 7}, // 0.699999988 of 10 is seven
      {-0.5f, 10, 0},        // no progress below nothing takes coins
      {2.0f, Most, Most},    // stays an int
      {0.5f, 0, 0},          // an empty reward
  };
  for (const Case& c : cases)
    EXPECT_EQ(Gameplay::RewardAmount(c.progress, c.quantity), c.paid) << c.progress << " of " << c.quantity;
}

} // namespace
