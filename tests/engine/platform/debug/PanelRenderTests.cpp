/*
 * Renders the debug panel into a hidden 640 by 400 window and checks its place in the frame, the
 * pixels it changes, the events it takes and the memory it allocates. The suite opens the window
 * and the panel once; each test then resets the runtime, installs the phases again and registers
 * options whose callbacks work on the fixture's fields. Events are handed straight to
 * DebugPanelHandleEvent, where true means the panel took the event and the game should not see it.
 * The headless test stands outside the fixture because it needs a renderer without a window.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/debug/DebugPanel.h"
#include "engine/platform/debug/DebugRegistry.h"
#include "engine/platform/debug/detail/DebugPanelEvents.h"
#include "engine/render/RenderPhases.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/AllocationCounter.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {
constexpr int Width = 640;
constexpr int Height = 400;

// Each finger a second after the last, so that no three of them make a toggling tap.
SDL_Event FingerDown(float x, float y, SDL_FingerID finger = 1) {
  // Being static, the clock runs on across tests: the presses get 1000, 2000, 3000 ms and so on.
  static Uint32 clock = 0;
  SDL_Event e{};
  e.type = e.tfinger.type = SDL_FINGERDOWN;
  e.tfinger.timestamp = clock += 1000;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyDown(SDL_Keycode sym, SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = e.key.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  return e;
}

// Compares red, green and blue and ignores alpha. Only the size of a bounds the loop, so b must be
// at least as large.
int DifferentPixels(const FrameImage& a, const FrameImage& b) {
  int count = 0;
  for (size_t i = 0; i + 3 < a.Rgba.size(); i += 4)
    if (a.Rgba[i] != b.Rgba[i] || a.Rgba[i + 1] != b.Rgba[i + 1] || a.Rgba[i + 2] != b.Rgba[i + 2]) ++count;
  return count;
}

class Panel : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Runtime::Reset();
    RenderSettings settings;
    settings.Width = Width;
    settings.Height = Height;
    settings.Hidden = true;
    settings.VSync = false;
    ASSERT_TRUE(RenderSystem::Initialize(settings));
    // The panel starts on top of a running renderer, and TearDownTestSuite takes the two down in
    // reverse order.
    ASSERT_TRUE(DebugPanel::Initialize());
  }
  static void TearDownTestSuite() {
    DebugPanel::Shutdown();
    RenderSystem::Shutdown();
    Runtime::Reset();
  }

  void SetUp() override {
    Runtime::Reset();
    // The renderer's phases go in first, because the panel's phase takes its place among them,
    // between DrawScreen and Present.
    RenderSystem::InstallPhases();
    DebugPanel::InstallPhase();
    DebugPanel::SetOpen(false);
    // One option of each of six kinds, so an open panel has to draw them all. Quality and Seed get
    // no setter, which adds read-only rows to the writable ones.
    DebugOptionSet set("Cheats");
    set.AddInt(
           "Currency", "Coins", [this] { return _coins; }, [this](int v) { _coins = v; })
        .AddBool(
            "Cheat", "God", [this] { return _god; }, [this](bool v) { _god = v; })
        .AddFloat(
            "Cheat", "Speed", [this] { return _speed; }, [this](float v) { _speed = v; }, 0.0f, 4.0f)
        .AddChoice("Cheat", "Quality", {"Low", "High"}, [] { return 1; })
        .AddString("Cheat", "Seed", [] { return std::string("1234"); })
        .AddAction("Cheat", "WinGame", [] {});
    _handle = DebugRegistry::Register(std::move(set));
    // glGetError hands out one recorded error per call, so it is called until none is left; an
    // error from set-up would otherwise be blamed on the test.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override {
    DebugPanel::SetOpen(false);
    // The callbacks captured this, so the set leaves the registry while the fixture still exists.
    _handle.Unregister();
  }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  // A few frames: ImGui lays a new window out before it shows it.
  static FrameImage Frames(int count = 3) {
    Run(count);
    FrameImage image;
    EXPECT_TRUE(RenderSystem::ReadPixels(image));
    return image;
  }

  int _coins = 120;
  bool _god = false;
  float _speed = 1.0f;
  DebugRegistration _handle;
};
} // namespace

TEST_F(Panel, DrawsBetweenTheScreenLayerAndPresent) {
  const auto& subs = FrameLoop::Current().Find(TypeKeyOf<Phases::Render>())->SubPhases;
  // Ends the test on a wrong count, since the lines below index up to subs[3].
  ASSERT_EQ(subs.size(), 4u);
  EXPECT_EQ(subs[1].Type, TypeKeyOf<Phases::DrawScreen>());
  EXPECT_EQ(subs[2].Type, TypeKeyOf<Phases::DrawDebugPanel>());
  EXPECT_EQ(subs[3].Type, TypeKeyOf<Phases::Present>());
}

TEST_F(Panel, OpenPanelChangesPixelsWithoutGlErrors) {
  const FrameImage closed = Frames();
  DebugPanel::SetOpen(true);
  const FrameImage open = Frames();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // The window sits at the top left; rows of the image run bottom up.
  EXPECT_NE(open.At(100, Height - 100), closed.At(100, Height - 100));
  // A twentieth of the image is 640 * 400 / 20 = 12800 pixels, so a few stray pixels do not pass
  // for a panel.
  EXPECT_GT(DifferentPixels(closed, open), Width * Height / 20);
  // The bottom right corner lies outside the panel and must look the same open or closed.
  EXPECT_EQ(open.At(Width - 20, 20), closed.At(Width - 20, 20));

  DebugPanel::SetOpen(false);
  // Closing has to bring back the identical picture, which fails if drawing the panel leaves
  // changed GL state behind.
  EXPECT_EQ(DifferentPixels(closed, Frames()), 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Panel, TakesTheToggleAndPressesOnItsWindowOnly) {
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(FingerDown(0.1f, 0.1f)));
  EXPECT_TRUE(Engine::Detail::DebugPanelHandleEvent(KeyDown(SDLK_F1, SDL_SCANCODE_F1)));
  EXPECT_TRUE(DebugPanel::IsOpen());
  // Presses are tested against the window's area, which ImGui knows only after it has laid the
  // window out in a frame.
  Frames();

  // Finger positions are fractions of the window: 0.1 is pixel (64, 40), on the panel, and 0.9 is
  // (576, 360), beside it.
  EXPECT_TRUE(Engine::Detail::DebugPanelHandleEvent(FingerDown(0.1f, 0.1f, 2)));
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(FingerDown(0.9f, 0.9f, 3)));
  SDL_Event up = FingerDown(0.1f, 0.1f, 2);
  up.type = up.tfinger.type = SDL_FINGERUP;
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(up)); // releases always reach the game
  SDL_Event click{};
  click.type = click.button.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 40;
  click.button.y = 40;
  EXPECT_TRUE(Engine::Detail::DebugPanelHandleEvent(click));
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(KeyDown(SDLK_a, SDL_SCANCODE_A))); // no text field is active

  // Backquote closes what F1 opened; it may do so because nothing is being typed.
  EXPECT_TRUE(Engine::Detail::DebugPanelHandleEvent(KeyDown(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE)));
  EXPECT_FALSE(DebugPanel::IsOpen());
  // The same spot was taken while the panel was open; closed, it lets the press through.
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(FingerDown(0.1f, 0.1f, 4)));
}

TEST_F(Panel, SteadyFramesAllocateNothing) {
  // Warm-up frames let buffers grow to their lasting size before the counter starts.
  Run(10);
  TestSupport::AllocationCounter closed;
  Run(10);
  EXPECT_EQ(closed.Count(), 0u);

  DebugPanel::SetOpen(true);
  // The first open frames build windows and draw data, so this warm-up is longer than the one for
  // the closed panel.
  Run(30);
  TestSupport::AllocationCounter open;
  Run(10);
  EXPECT_EQ(open.Count(), 0u);
}

TEST(PanelHeadless, DoesNothingWithoutAWindow) {
  Runtime::Reset();
  RenderSettings settings;
  settings.Headless = true;
  ASSERT_TRUE(RenderSystem::Initialize(settings));
  // A refused Initialize must leave the later calls harmless: F1 is not taken and SetOpen(true)
  // does not open anything.
  EXPECT_FALSE(DebugPanel::Initialize());
  EXPECT_FALSE(Engine::Detail::DebugPanelHandleEvent(KeyDown(SDLK_F1, SDL_SCANCODE_F1)));
  DebugPanel::SetOpen(true);
  EXPECT_FALSE(DebugPanel::IsOpen());
  EXPECT_EQ(FrameLoop::Current().Find(TypeKeyOf<Phases::DrawDebugPanel>()), nullptr);
  // The frame still has to run through without the panel's phase.
  FrameLoop::RunFrame(1.0f / 60.0f);
  RenderSystem::Shutdown();
  Runtime::Reset();
}
