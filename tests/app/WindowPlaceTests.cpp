/*
 * Tests how the window's opening place is chosen and how it is kept between launches. The table
 * hands ChooseWindowPlace made-up displays, so it depends on no real screen. The fixture's tests
 * write and read through Engine::Prefs in a temporary data folder, which is removed before and
 * after each test.
 */
#include "app/WindowPlace.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using App::WindowPlace;
using App::WindowRect;

namespace {
constexpr WindowRect Default{0, 0, 1280, 720};
// The second display begins where the first ends and covers x 1920 to 4480, y 0 to 1440.
const std::vector<WindowRect> TwoDisplays{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
} // namespace

// One display must hold the whole rectangle for its corner to be kept: 2400 by 1300 at (2000, 100)
// ends at (4400, 1400), inside the second display, while the 3000 wide one fits neither, although
// the two together span 4480. An asked size replaces the remembered one for this check: 1600 from
// x 1500 reaches 3100, past 1920, so the corner is dropped and the asked size stays.
TEST(WindowPlaceTest, TheRememberedPlaceOpensWhereADisplayHoldsIt) {
  struct Case {
    const char* What;
    std::optional<WindowRect> Remembered;
    std::optional<WindowRect> Asked;
    std::vector<WindowRect> Displays;
    WindowPlace Expected;
  };
  const Case cases[] = {
      {"first launch", std::nullopt, std::nullopt, TwoDisplays, {std::nullopt, std::nullopt, 1280, 720}},
      {"on the first display", WindowRect{100, 50, 1000, 700}, std::nullopt, TwoDisplays, {100, 50, 1000, 700}},
      {"on the second display", WindowRect{2000, 100, 2400, 1300}, std::nullopt, TwoDisplays, {2000, 100, 2400, 1300}},
      {"the second display unplugged",
       WindowRect{2000, 100, 800, 600},
       std::nullopt,
       {TwoDisplays[0]},
       {std::nullopt, std::nullopt, 1280, 720}},
      {"half off the desktop",
       WindowRect{1500, 500, 800, 800},
       std::nullopt,
       {TwoDisplays[0]},
       {std::nullopt, std::nullopt, 1280, 720}},
      {"larger than any display",
       WindowRect{0, 0, 3000, 1000},
       std::nullopt,
       TwoDisplays,
       {std::nullopt, std::nullopt, 1280, 720}},
      {"no display known", WindowRect{100, 50, 1000, 700}, std::nullopt, {}, {std::nullopt, std::nullopt, 1280, 720}},
      {"--size where the corner still fits",
       WindowRect{100, 50, 1000, 700},
       WindowRect{0, 0, 640, 480},
       TwoDisplays,
       {100, 50, 640, 480}},
      {"--size too large for the corner",
       WindowRect{1500, 500, 300, 300},
       WindowRect{0, 0, 1600, 900},
       {TwoDisplays[0]},
       {std::nullopt, std::nullopt, 1600, 900}},
      {"--size on a first launch",
       std::nullopt,
       WindowRect{0, 0, 720, 1280},
       TwoDisplays,
       {std::nullopt, std::nullopt, 720, 1280}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(App::ChooseWindowPlace(c.Remembered, c.Asked, Default, c.Displays), c.Expected) << c.What;
}

class RememberedWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::remove_all(_dir);
    Engine::DataFolder::Override(_dir);
    // Reloading after the folder switch keeps values held from an earlier test out of this one.
    Engine::Prefs::Reload();
  }
  void TearDown() override {
    Engine::Prefs::Reload();
    std::filesystem::remove_all(_dir);
  }
  std::filesystem::path _dir =
      std::filesystem::temp_directory_path() / ("driller-window-" + std::to_string(::getpid()));
};

TEST_F(RememberedWindowTest, APlaceKeptAtCloseComesBackAtTheNextLaunch) {
  EXPECT_EQ(App::RememberedWindowPlace(), std::nullopt);
  App::RememberWindowPlace({-300, 40, 900, 600});
  // Flush comes before Reload, standing in for one launch closing and the next starting; the
  // negative x must survive the round trip.
  Engine::Prefs::Flush();
  Engine::Prefs::Reload();
  EXPECT_EQ(App::RememberedWindowPlace(), (WindowRect{-300, 40, 900, 600}));
}

TEST_F(RememberedWindowTest, AKeptValueOutsideItsRangeIsIgnoredAndNamed) {
  App::RememberWindowPlace({10, 10, 900, 600});
  Engine::Prefs::SetInt("WindowHeight", 100000);
  // The capture exists before the first read, so it covers the warnings of both reads. One bad
  // value discards the whole place, though only the height was altered.
  Engine::LogCapture capture;
  EXPECT_EQ(App::RememberedWindowPlace(), std::nullopt);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "prefs.json: WindowHeight is 100000, outside 240 to 4320"));
  Engine::Prefs::SetString("WindowHeight", "tall");
  EXPECT_EQ(App::RememberedWindowPlace(), std::nullopt);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "WindowHeight is not a whole number"));
}
