/*
 * Builds the menu's background from plain UI images under one full-size panel. The panel carries
 * the sky gradient, and rocks and glints are added as its children from back to front: far rocks,
 * near rocks, then ore. Places are fractions of the parent while sizes are canvas units, so a
 * wider screen spreads the rocks apart without stretching them.
 */
#include "content/home/HomeBackdrop.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content {
namespace {

struct Rock {
  float X;      // fraction of the width
  float Width;  // canvas units
  float Height; // canvas units
};

// Hanging from the top (or standing on the floor) with round ends, so they read as rock.
void Rocks(Engine::Transform& parent, const Rock* rocks, size_t count, float edge, const Engine::Color& color) {
  for (size_t i = 0; i < count; ++i) {
    Engine::Image& rock = UiBuild::Panel(parent, "Rock", color, rocks[i].Width * 0.5f);
    // Keeps the decoration from catching clicks.
    rock.raycastTarget = false;
    // The image is twice the listed height and centred on the edge, so half of it lies outside. A
    // rock of height 120 is 240 tall and shows 120, which hides its other round end.
    rock.Rect().SetAnchor({rocks[i].X, edge}).SetSize({rocks[i].Width, rocks[i].Height * 2.0f});
    rock.Rect().pivot = {0.5f, 0.5f};
  }
}

void Glint(Engine::Transform& parent, const char* sprite, glm::vec2 anchor, float size) {
  Engine::Image& gem = UiBuild::Icon(parent, sprite, {1, 1, 1, 0.85f});
  gem.Rect().SetAnchor(anchor).SetSize({size, size});
}

} // namespace

void BuildHomeBackdrop(Engine::Transform& canvas) {
  Engine::Image& sky = UiBuild::Panel(canvas, "Backdrop", {1, 1, 1, 1});
  sky.Rect().Stretch();
  sky.raycastTarget = false;
  UiBuild::VerticalGradient(sky, HomeStyle::SkyTop, HomeStyle::SkyBottom);
  Engine::Transform& back = sky.GetTransform();

  // Order matters, as later children are drawn over earlier ones. The near rocks are mostly
  // shorter, which leaves the far ones visible behind them.
  static constexpr Rock farTop[] = {{0.04f, 90, 120},  {0.17f, 60, 70},  {0.31f, 110, 150}, {0.52f, 70, 90},
                                    {0.66f, 120, 130}, {0.83f, 80, 100}, {0.96f, 110, 160}};
  static constexpr Rock nearTop[] = {{0.1f, 70, 60}, {0.24f, 46, 100}, {0.44f, 54, 50},
                                     {0.6f, 40, 80}, {0.76f, 64, 55},  {0.9f, 50, 90}};
  static constexpr Rock farFloor[] = {
      {0.0f, 260, 90}, {0.22f, 200, 60}, {0.45f, 300, 70}, {0.7f, 240, 80}, {0.95f, 280, 110}};
  static constexpr Rock nearFloor[] = {{0.08f, 220, 50}, {0.35f, 260, 40}, {0.62f, 200, 45}, {0.88f, 240, 55}};
  // Edge 1 is the top of the parent and edge 0 the floor.
  Rocks(back, farTop, std::size(farTop), 1.0f, HomeStyle::RockFar);
  Rocks(back, nearTop, std::size(nearTop), 1.0f, HomeStyle::RockNear);
  Rocks(back, farFloor, std::size(farFloor), 0.0f, HomeStyle::RockFar);
  Rocks(back, nearFloor, std::size(nearFloor), 0.0f, HomeStyle::RockNear);
  Glint(back, "gem", {0.14f, 0.09f}, 34);
  Glint(back, "ore", {0.8f, 0.11f}, 40);
  Glint(back, "gem", {0.55f, 0.06f}, 26);
}

} // namespace Content
