/*
 * Checks the two ways of getting a finished frame back: as a PNG on disk and as pixels in memory.
 * The PNG test uses the hidden window of GlTest and reads the file's header bytes itself. The
 * other test opens its own window for each setting, so it also resets the runtime and shuts the
 * system down itself.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Engine;
using namespace RenderTests;

namespace {
class Screenshot : public GlTest {};

// Goes through uint8_t so that a byte above 127 is not sign-extended. Bytes 00 00 01 40 give 256 +
// 64 = 320. The caller must make sure four bytes exist at the offset.
uint32_t BigEndian(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}
} // namespace

TEST_F(Screenshot, WritesAPngOfTheFrameSize) {
  MakeCamera();
  MakeRenderer(Meshes::Sphere(), Material::Default());
  const auto path = std::filesystem::temp_directory_path() / "driller-render-test" / "shot.png";
  std::filesystem::remove_all(path.parent_path());
  LogCapture log;
  // Must come before the first Render of the suite's window, or there would be a frame to save.
  EXPECT_FALSE(RenderSystem::SaveScreenshot(path)) << "nothing rendered yet in this window";
  Render();
  ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
  std::ifstream in(path, std::ios::binary);
  std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the reads at 16 and 20 stay
  // in range.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian(png, 16), uint32_t(Width)); // IHDR width, height
  EXPECT_EQ(BigEndian(png, 20), uint32_t(Height));
  std::filesystem::remove_all(path.parent_path());
}

// A shown window gets its frames straight, with no copy; only a window asked to keep them
// (the runner's --screenshot) can be read back.
TEST(FramesKept, OnlyWhenAskedOrInAHiddenWindow) {
  RenderSettings settings;
  settings.Width = 64;
  settings.Height = 48;
  settings.VSync = false;
  for (const bool keep : {false, true}) {
    settings.KeepFrames = keep;
    Runtime::Reset();
    ASSERT_TRUE(RenderSystem::Initialize(settings));
    RenderSystem::RenderFrame();
    LogCapture log;
    FrameImage image;
    EXPECT_EQ(RenderSystem::ReadPixels(image), keep);
    EXPECT_EQ(log.Contains(LogLevel::Error, "frames go straight to the window"), !keep);
    if (keep) {
      EXPECT_EQ(image.Width, 64);
    }
  }
  RenderSystem::Shutdown();
  Runtime::Reset();
}
