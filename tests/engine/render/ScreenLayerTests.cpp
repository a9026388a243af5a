/*
 * Checks the 2D layer by queuing quads on the shared ScreenBatch, rendering one frame and looking
 * at pixels and draw statistics. Draw calls on the batch only collect quads; Render turns them
 * into GPU calls and leaves the batch empty, so whatever a test wants to see must be queued again
 * before each Render. The fixture supplies a camera with a black background, which lets a pixel
 * that is not black count as drawn.
 */
#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/SpriteAtlasBuilder.h"
#include "engine/render/Texture.h"

using namespace Engine;
using namespace RenderTests;

namespace {
class ScreenLayer : public GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    MakeCamera()->backgroundColor = Colors::Black;
  }
  ScreenBatch& Screen() { return RenderSystem::Screen(); }

  // Visits whole pixels from the truncated lower edge up to, but not including, the truncated far
  // edge. The rect must lie inside the image, as nothing here clamps it.
  static int CountLit(const FrameImage& img, const Rect& r) {
    int lit = 0;
    for (int y = int(r.Y); y < int(r.Y + r.Height); ++y)
      for (int x = int(r.X); x < int(r.X + r.Width); ++x) lit += Brightness(img.At(x, y)) > 0;
    return lit;
  }
};
} // namespace

TEST_F(ScreenLayer, TextDrawsInsideItsMeasuredBox) {
  Font& font = *Font::Regular();
  const glm::vec2 at(20, 30);
  const glm::vec2 size = font.Measure("Driller gjq 123", 32);
  Screen().DrawText(font, "Driller gjq 123", at, 32, Colors::White);
  FrameImage img = Render();
  const Rect box{at.x, at.y, size.x, size.y};
  // Glyphs must light over a tenth of the box, which rules out an empty or nearly empty result.
  EXPECT_GT(CountLit(img, box), int(box.Width * box.Height * 0.1f));
  const int all = CountLit(img, {0, 0, float(Width), float(Height)});
  // Equal counts mean no lit pixel lies more than 2 pixels outside the measured box; the margin
  // allows for soft glyph edges.
  EXPECT_EQ(all, CountLit(img, {box.X - 2, box.Y - 2, box.Width + 4, box.Height + 4}));
  // The string has 15 characters, two of them spaces, which leaves 13 quads.
  EXPECT_EQ(RenderSystem::Stats().ScreenQuads, 13); // spaces draw nothing
}

TEST_F(ScreenLayer, RoundedRectHasSoftCornersAndAnInnerOutline) {
  RectStyle style{Colors::Red, 20.0f, 4.0f, Colors::Green};
  Screen().DrawRoundedRect({100, 60, 120, 80}, style);
  FrameImage img = Render();
  EXPECT_TRUE(Near(img.At(160, 100), {255, 0, 0, 255})); // centre: fill
  EXPECT_TRUE(Near(img.At(160, 61), {0, 255, 0, 255}));  // bottom edge: outline
  // The corner arc is centred at (120, 80) with radius 20. This pixel is about 26 away from that
  // centre, so it stays background although the rect's bounds contain it.
  EXPECT_TRUE(Near(img.At(101, 61), {0, 0, 0, 255}));    // inside the box, outside the corner arc
  EXPECT_TRUE(Near(img.At(99, 100), {0, 0, 0, 255}));    // outside
}

TEST_F(ScreenLayer, ClipRectsCutDrawingAndDrawOrderIsSubmissionOrder) {
  Screen().DrawRect({0, 0, 100, 100}, Colors::Red);
  // The clip spans x 50 to 150 and both rects x 0 to 100, so green covers just 50 to 100. That
  // leaves red at 25, green over red at 75, and black at 125, which is inside the clip but outside
  // the rect.
  Screen().PushClipRect({50, 0, 100, 100});
  Screen().DrawRect({0, 0, 100, 100}, Colors::Green);
  Screen().PopClipRect();
  FrameImage img = Render();
  EXPECT_TRUE(Near(img.At(25, 50), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(img.At(75, 50), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(img.At(125, 50), {0, 0, 0, 255}));
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1) << "clips travel with the quads";
}

// Text, icons and panels from several textures, clipped or not, are one call until a run
// needs more textures than it can bind.
TEST_F(ScreenLayer, TexturesShareACallUpToTheBindableNumber) {
  std::vector<std::shared_ptr<Texture>> textures;
  // Runs to MaxTextures inclusive, making one texture more than a call can bind. Levels step by
  // 20, so texture 0 is {20, 0, 235} and texture 7 is {160, 0, 95}, far enough apart to expose a
  // wrong binding.
  for (int i = 0; i <= int(ScreenBatch::MaxTextures); ++i) {
    const auto level = uint8_t(20 * (i + 1));
    textures.push_back(std::make_shared<Texture>("Solid", 1, 1, TextureFormat::RGBA8,
                                                 std::vector<uint8_t>{level, 0, uint8_t(255 - level), 255}));
  }
  // The textured quads end well inside this clip, so it cuts nothing; it is there to show that a
  // clip change does not split the call.
  Screen().PushClipRect({0, 0, 300, 200});
  for (size_t i = 0; i < ScreenBatch::MaxTextures; ++i) Screen().DrawTexture(*textures[i], {float(i) * 20, 10, 16, 16});
  Screen().PopClipRect();
  Screen().DrawText(*Font::Regular(), "Ore", {10, 100}, 32, Colors::White);
  FrameImage img = Render();
  for (size_t i = 0; i < ScreenBatch::MaxTextures; ++i) {
    const auto level = uint8_t(20 * (i + 1));
    EXPECT_TRUE(Near(img.At(int(i) * 20 + 8, 18), {level, 0, uint8_t(255 - level), 255}, 3)) << i;
  }
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 2) << "eight textures and the font's atlas";

  // The batch starts over after Render, so the first and the ninth texture now fit in one call
  // together with a plain rect.
  Screen().DrawTexture(*textures[0], {0, 0, 8, 8});
  Screen().DrawTexture(*textures[ScreenBatch::MaxTextures], {8, 0, 8, 8});
  Screen().DrawRect({16, 0, 8, 8}, Colors::White);
  Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
}

TEST_F(ScreenLayer, SpritesFromABuiltAtlasDrawTheirOwnPixels) {
  auto solid = [](int w, int h, glm::u8vec4 c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return px;
  };
  SpriteAtlasBuilder builder;
  builder.Add("Coin", 16, 16, solid(16, 16, {255, 200, 0, 255}));
  builder.Add("Gem", 8, 24, solid(8, 24, {0, 100, 255, 255}));
  auto atlas = builder.Build("TestIcons");
  // One sprite is looked up by name across atlases and the other in the atlas itself, so both
  // routes are covered.
  const Sprite* coin = SpriteAtlas::FindSprite("Coin");
  const Sprite* gem = atlas->GetSprite("Gem");
  ASSERT_TRUE(coin && gem);
  EXPECT_EQ(gem->Size, glm::vec2(8, 24));
  Screen().DrawSprite(*coin, {10, 10, 64, 64});
  Screen().DrawSprite(*gem, {100, 10, 32, 96});
  FrameImage img = Render();
  // Both samples are quad centres: 10 + 64/2 = 42 for the coin, and (100 + 32/2, 10 + 96/2) =
  // (116, 58) for the gem.
  EXPECT_TRUE(Near(img.At(42, 42), {255, 200, 0, 255}, 3));
  EXPECT_TRUE(Near(img.At(116, 58), {0, 100, 255, 255}, 3));
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1); // one atlas, one call
  // Atlases found by name are shared state, so they are dropped before the next test.
  SpriteAtlas::Clear();
}

TEST_F(ScreenLayer, BatchIsEmptiedEveryFrame) {
  Screen().DrawRect({0, 0, 10, 10}, Colors::White);
  Render();
  EXPECT_EQ(Screen().QuadCount(), 0u);
  Render();
  EXPECT_EQ(RenderSystem::Stats().ScreenQuads, 0);
}
