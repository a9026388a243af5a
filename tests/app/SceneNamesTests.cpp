#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <gtest/gtest.h>

// The runner checks --scene against Content::SceneNames before anything is registered, so the
// list must name exactly the scenes RegisterAll registers.
TEST(SceneNamesTest, NameEveryRegisteredScene) {
  Engine::Runtime::Reset();
  Content::RegisterAll();
  std::vector<std::string> listed = Content::SceneNames();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, Engine::SceneManager::RegisteredNames());
  EXPECT_NE(std::find(listed.begin(), listed.end(), Content::BootSceneName), listed.end());
  Engine::Runtime::Reset();
}
