#include "content/Content.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using TestSupport::HeadlessGame;

// The home scene as a player first sees it, reached the way the game starts: through the boot
// scene. A few frames settle its layout, tweens and music before counting.
TEST(HomeAllocationTest, SteadyFramesAllocateNothing) {
  HeadlessGame game("home-alloc");
  game.Load(Content::BootSceneName);
  game.Frames(30);
  ASSERT_EQ(HeadlessGame::ActiveScene(), "HomeScene");

  constexpr int CountedFrames = 120;
  std::vector<int> allocating;
  allocating.reserve(CountedFrames);
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < CountedFrames; ++i) {
    const uint64_t before = counter.Count();
    HeadlessGame::Frame();
    if (counter.Count() != before) allocating.push_back(i);
  }
  const uint64_t total = counter.Count();
  std::string frames;
  for (int frame : allocating) frames.append(" ").append(std::to_string(frame));
  EXPECT_EQ(total, 0u) << "allocating frames:" << frames;
}

} // namespace
