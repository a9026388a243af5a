/*
 * Draws the game's icons from formulas instead of image files and gathers them in one sprite
 * atlas. Each icon function hands the painter a series of fills, each a colour and a shape, and
 * later fills cover earlier ones. The shapes return a signed distance, negative inside, so they
 * can be joined, cut or grown with simple arithmetic. Coordinates run from about -1 to 1 with y
 * pointing up, and angles are in radians, counter-clockwise from the right. The Icons table ties
 * names to functions; Ensure draws the atlas from it and Names lists it.
 */
#include "content/icons/GameIcons.h"

#include "engine/render/Color.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/IconPainter.h"
#include "engine/ui/IconShapes.h"

#include <array>
#include <cmath>

namespace Content {
namespace {
using namespace Engine::IconShapes;
using Engine::Color;
using Engine::IconPainter;
using glm::vec2;

constexpr float Pi = 3.14159265f;
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Turns a point counter-clockwise about the origin: {1, 0} by Pi / 2 gives {0, 1}. Applied to the
// sample point, it turns the drawn shape the other way, so callers pass the negative of the angle
// they want.
vec2 Rotate(vec2 p, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

void Coin(IconPainter& p) {
  p.Fill({0.78f, 0.52f, 0.08f, 1}, [](vec2 q) { return Circle(q, {0, 0}, 0.92f); });
  p.Fill({1.0f, 0.80f, 0.22f, 1}, [](vec2 q) { return Circle(q, {0, 0}, 0.74f); });
  p.Fill({0.86f, 0.60f, 0.12f, 1}, [](vec2 q) { return Box(q, {0, 0}, {0.13f, 0.42f}, 0.12f); });
  // The glint runs from 1.9 to 2.9 radians, about 109 to 166 degrees, which puts it at the upper
  // left.
  p.Fill({1.0f, 0.95f, 0.7f, 0.8f}, [](vec2 q) { return Arc(q, {0, 0}, 0.6f, 0.08f, 1.9f, 2.9f); });
}

void Gem(IconPainter& p) {
  p.Fill({0.18f, 0.72f, 0.98f, 1}, [](vec2 q) {
    return Polygon(q, {{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.92f, 0.15f}, {0.0f, -0.92f}, {-0.92f, 0.15f}});
  });
  // The light and dark facets reuse the outline's heights of 0.6 and 0.15, so they end exactly on
  // its edges. Move an outline corner and the facets must follow.
  p.Fill({0.62f, 0.93f, 1.0f, 1}, [](vec2 q) {
    return Polygon(q, {{-0.32f, 0.6f}, {0.32f, 0.6f}, {0.45f, 0.15f}, {-0.45f, 0.15f}});
  });
  p.Fill({0.08f, 0.5f, 0.85f, 1}, [](vec2 q) { return Polygon(q, {{0.45f, 0.15f}, {0.92f, 0.15f}, {0.0f, -0.92f}}); });
}

void Ore(IconPainter& p) {
  p.Fill({0.46f, 0.39f, 0.33f, 1}, [](vec2 q) {
    return Polygon(q, {{-0.88f, -0.55f}, {-0.72f, 0.3f}, {-0.2f, 0.78f}, {0.52f, 0.62f}, {0.9f, 0.0f}, {0.6f, -0.72f}});
  });
  // The first three corners are also corners of the outline above, so the lit face meets the
  // lump's upper edge.
  p.Fill({0.6f, 0.52f, 0.45f, 1}, [](vec2 q) {
    return Polygon(q, {{-0.72f, 0.3f}, {-0.2f, 0.78f}, {0.52f, 0.62f}, {-0.1f, 0.35f}});
  });
  // Makes a diamond reaching r from its centre c. The inner lambda copies both, since it is used
  // after chip has returned. The first one below spans x from -0.54 to -0.06.
  const auto chip = [](vec2 c, float r) {
    return [c, r](vec2 q) { return Polygon(q, {c + vec2(0, r), c + vec2(r, 0), c + vec2(0, -r), c + vec2(-r, 0)}); };
  };
  p.Fill({1.0f, 0.62f, 0.18f, 1}, chip({-0.3f, 0.05f}, 0.24f));
  p.Fill({1.0f, 0.62f, 0.18f, 1}, chip({0.35f, -0.2f}, 0.2f));
  p.Fill({1.0f, 0.8f, 0.4f, 1}, chip({0.25f, 0.35f}, 0.13f));
}

// A lump of refined ore in the currency's colours: the resource balances' icons.
void Nugget(IconPainter& p, const Color& dark, const Color& light, const Color& shine) {
  p.Fill(dark, [](vec2 q) {
    return Polygon(q, {{-0.9f, -0.35f},
                       {-0.55f, 0.5f},
                       {0.1f, 0.8f},
                       {0.75f, 0.45f},
                       {0.9f, -0.3f},
                       {0.2f, -0.78f},
                       {-0.5f, -0.72f}});
  });
  // Shares its first three corners with the dark outline; the last two set where the lit top ends
  // and the dark lower part shows.
  p.Fill(light, [](vec2 q) {
    return Polygon(q, {{-0.55f, 0.5f}, {0.1f, 0.8f}, {0.75f, 0.45f}, {0.3f, 0.05f}, {-0.4f, 0.0f}});
  });
  p.Fill(shine, [](vec2 q) { return Segment(q, {-0.2f, 0.42f}, {0.2f, 0.55f}, 0.09f); });
}

void Copper(IconPainter& p) { Nugget(p, {0.62f, 0.3f, 0.14f, 1}, {0.9f, 0.5f, 0.26f, 1}, {1.0f, 0.82f, 0.65f, 1}); }

void Iron(IconPainter& p) { Nugget(p, {0.38f, 0.42f, 0.48f, 1}, {0.64f, 0.69f, 0.76f, 1}, {0.92f, 0.95f, 1.0f, 1}); }

void Gold(IconPainter& p) { Nugget(p, {0.78f, 0.55f, 0.06f, 1}, {1.0f, 0.83f, 0.22f, 1}, {1.0f, 0.97f, 0.75f, 1}); }

void Crystal(IconPainter& p) {
  // Two shards joined into one shape, so they share a colour with no seam where they overlap.
  p.Fill({0.55f, 0.25f, 0.85f, 1}, [](vec2 q) {
    return Union(Polygon(q, {{-0.55f, -0.8f}, {-0.7f, 0.2f}, {-0.35f, 0.65f}, {-0.05f, 0.2f}, {-0.2f, -0.8f}}),
                 Polygon(q, {{-0.15f, -0.85f}, {-0.1f, 0.45f}, {0.25f, 0.95f}, {0.55f, 0.4f}, {0.45f, -0.85f}}));
  });
  // A lit strip inside the taller shard. It stops at -0.8 where the shard ends at -0.85, which
  // leaves a dark edge below.
  p.Fill({0.8f, 0.6f, 1.0f, 1}, [](vec2 q) {
    return Polygon(q, {{0.05f, -0.8f}, {0.05f, 0.45f}, {0.25f, 0.8f}, {0.3f, -0.8f}});
  });
}

void Heart(IconPainter& p) {
  p.Fill({0.93f, 0.2f, 0.27f, 1}, [](vec2 q) {
    // Each lobe crosses the middle by 0.04 (0.44 - 0.4), so no gap opens between them. At y 0.14 a
    // lobe's outer edge is at 0.4 + sqrt(0.44² - 0.18²), about 0.80, which is why the triangle's
    // corners are at 0.8: the sides run on from the lobes without a step.
    const float lobes = Union(Circle(q, {-0.4f, 0.32f}, 0.44f), Circle(q, {0.4f, 0.32f}, 0.44f));
    return Union(lobes, Polygon(q, {{-0.8f, 0.14f}, {0.8f, 0.14f}, {0.0f, -0.85f}}));
  });
  p.Fill({1.0f, 0.6f, 0.62f, 0.9f}, [](vec2 q) { return Circle(q, {-0.45f, 0.4f}, 0.14f); });
}

void Shield(IconPainter& p) {
  // Returns the outline scaled about the origin. Dividing the point by s shrinks the shape, and
  // multiplying the result by s turns it back into a distance on the icon's own scale. With s =
  // 0.72 the corner at 0.75 lands at 0.54, leaving the darker rim of the full-size shape around
  // it.
  const auto shape = [](float s) {
    return [s](vec2 q) {
      return Polygon(q / s, {{-0.75f, 0.78f}, {0.75f, 0.78f}, {0.75f, 0.12f}, {0.0f, -0.9f}, {-0.75f, 0.12f}}) * s;
    };
  };
  p.Fill({0.2f, 0.42f, 0.8f, 1}, shape(1.0f));
  p.Fill({0.4f, 0.65f, 1.0f, 1}, shape(0.72f));
  p.Fill({0.85f, 0.92f, 1.0f, 1}, [](vec2 q) { return Box(q, {0, 0.1f}, {0.08f, 0.4f}); });
}

void Bolt(IconPainter& p) {
  p.Fill({1.0f, 0.84f, 0.2f, 1}, [](vec2 q) {
    return Polygon(
        q, {{0.18f, 0.95f}, {-0.6f, -0.08f}, {-0.06f, -0.08f}, {-0.22f, -0.95f}, {0.6f, 0.12f}, {0.06f, 0.12f}});
  });
}

void Drill(IconPainter& p) {
  p.Fill({0.95f, 0.55f, 0.15f, 1}, [](vec2 q) { return Box(q, {-0.52f, 0.0f}, {0.36f, 0.32f}, 0.1f); });
  p.Fill({0.35f, 0.3f, 0.28f, 1}, [](vec2 q) { return Box(q, {-0.6f, -0.45f}, {0.12f, 0.2f}, 0.05f); });
  // The bit starts at x -0.16, just where the body ends (-0.52 + 0.36), so the two meet without a
  // gap.
  p.Fill({0.78f, 0.8f, 0.85f, 1}, [](vec2 q) {
    return Polygon(q, {{-0.16f, 0.34f}, {-0.16f, -0.34f}, {0.95f, 0.0f}});
  });
  for (float x : {0.1f, 0.4f})
    p.Fill({0.45f, 0.48f, 0.55f, 1}, [x](vec2 q) {
      // The groove shortens as x grows, to stay inside the narrowing bit: for x 0.1 it runs from y
      // 0.23 to -0.19, for x 0.4 from 0.14 to -0.10.
      return Segment(q, {x - 0.06f, 0.26f - x * 0.3f}, {x + 0.08f, -0.22f + x * 0.3f}, 0.07f);
    });
}

void Gear(IconPainter& p) {
  // A disc with eight teeth, 45 degrees apart. Each tooth is the same box on the right, tested
  // against the point turned back by k steps; for k = 2 the point {0, 0.72} turns to {0.72, 0},
  // the box's centre. Teeth reach from 0.52 to 0.92, so they overlap the disc of radius 0.6. The
  // hole is cut last, after the joins.
  p.Fill({0.72f, 0.75f, 0.8f, 1}, [](vec2 q) {
    float d = Circle(q, {0, 0}, 0.6f);
    for (int k = 0; k < 8; ++k)
      d = Union(d, Box(Rotate(q, -float(k) * Pi / 4.0f), {0.72f, 0.0f}, {0.2f, 0.15f}, 0.04f));
    return Subtract(d, Circle(q, {0, 0}, 0.24f));
  });
}

void Play(IconPainter& p) {
  // Taking 0.04 off the distance grows the triangle by that much and rounds its corners. It
  // reaches further right than left, but its centre of mass is at x -0.04, so it looks centred.
  p.Fill(White, [](vec2 q) { return Polygon(q, {{-0.42f, 0.7f}, {-0.42f, -0.7f}, {0.72f, 0.0f}}) - 0.04f; });
}

void Pause(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    return Union(Box(q, {-0.3f, 0}, {0.15f, 0.62f}, 0.06f), Box(q, {0.3f, 0}, {0.15f, 0.62f}, 0.06f));
  });
}

void Back(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    // Both strokes of the head start at the tip, {-0.6, 0}, and the shaft starts just behind it,
    // so the three join there.
    const float head =
        Union(Segment(q, {-0.6f, 0}, {-0.08f, 0.52f}, 0.22f), Segment(q, {-0.6f, 0}, {-0.08f, -0.52f}, 0.22f));
    return Union(head, Segment(q, {-0.58f, 0}, {0.68f, 0}, 0.22f));
  });
}

void Close(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    return Union(Segment(q, {-0.58f, -0.58f}, {0.58f, 0.58f}, 0.24f),
                 Segment(q, {-0.58f, 0.58f}, {0.58f, -0.58f}, 0.24f));
  });
}

// Gives the distance only and paints nothing, so SoundOn and SoundOff can join it with their own
// marks. Both get the same speaker, which keeps its place when one icon replaces the other.
float Speaker(vec2 q) {
  return Polygon(
      q, {{-0.85f, 0.24f}, {-0.45f, 0.24f}, {-0.05f, 0.62f}, {-0.05f, -0.62f}, {-0.45f, -0.24f}, {-0.85f, -0.24f}});
}

void SoundOn(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    // The waves are centred on the speaker's right edge, x -0.05, and open about 50 degrees up and
    // down from straight right.
    const float waves =
        Union(Arc(q, {-0.05f, 0}, 0.38f, 0.13f, -0.85f, 0.85f), Arc(q, {-0.05f, 0}, 0.7f, 0.13f, -0.9f, 0.9f));
    return Union(Speaker(q), waves);
  });
}

void SoundOff(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    const float cross =
        Union(Segment(q, {0.25f, 0.3f}, {0.8f, -0.3f}, 0.15f), Segment(q, {0.25f, -0.3f}, {0.8f, 0.3f}, 0.15f));
    return Union(Speaker(q), cross);
  });
}

void Vibration(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    // The cut-out screen sits 0.02 above the middle, so the frame is 0.14 thick at the top and
    // 0.18 at the bottom.
    const float phone = Subtract(Box(q, {0, 0}, {0.3f, 0.62f}, 0.1f), Box(q, {0, 0.02f}, {0.2f, 0.46f}, 0.03f));
    const float right = Arc(q, {0, 0}, 0.68f, 0.11f, -0.55f, 0.55f);
    // The right arc mirrored about Pi. Its range runs past Pi while the right one starts below
    // zero, so Arc has to accept both.
    const float left = Arc(q, {0, 0}, 0.68f, 0.11f, Pi - 0.55f, Pi + 0.55f);
    return Union(phone, Union(left, right));
  });
}

void Lock(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    // The half ring covers the top, and two straight legs carry on from its ends at x -0.36 and
    // 0.36. They stop at y 0, below the body's top edge at 0.13, so no gap shows.
    const float shackle =
        Union(Arc(q, {0, 0.22f}, 0.36f, 0.16f, 0.0f, Pi), Union(Segment(q, {-0.36f, 0.22f}, {-0.36f, 0.0f}, 0.16f),
                                                                Segment(q, {0.36f, 0.22f}, {0.36f, 0.0f}, 0.16f)));
    const float body = Subtract(Box(q, {0, -0.32f}, {0.6f, 0.45f}, 0.1f), Circle(q, {0, -0.26f}, 0.12f));
    return Union(shackle, body);
  });
}

void Star(IconPainter& p) {
  // Ten corners, 36 degrees apart, starting at the top: even ones are the tips at radius 0.95, odd
  // ones the notches at 0.4. Corner 0 is {0, 0.90} and corner 1 about {-0.24, 0.27}.
  std::array<vec2, 10> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const float angle = Pi * 0.5f + float(i) * Pi / 5.0f;
    const float radius = i % 2 == 0 ? 0.95f : 0.4f;
    // Unshifted, the top tip is at 0.95 but the lower ones only at -0.77. Moving down by 0.05
    // gives 0.90 and -0.82, which is closer to centred.
    points[i] = {std::cos(angle) * radius, std::sin(angle) * radius - 0.05f};
  }
  // The array is captured by reference, so Fill must be done with the shape before Star returns.
  // The 0.03 rounds the tips.
  p.Fill({1.0f, 0.8f, 0.2f, 1}, [&points](vec2 q) { return Polygon(q, points.data(), points.size()) - 0.03f; });
}

void Check(IconPainter& p) {
  p.Fill(White, [](vec2 q) {
    return Union(Segment(q, {-0.62f, 0.02f}, {-0.16f, -0.46f}, 0.26f),
                 Segment(q, {-0.16f, -0.46f}, {0.68f, 0.5f}, 0.26f));
  });
}

void Bomb(IconPainter& p) {
  // A light rim keeps the dark body readable on dark buttons.
  p.Fill({0.62f, 0.65f, 0.78f, 1}, [](vec2 q) { return Circle(q, {-0.1f, -0.18f}, 0.7f); });
  p.Fill({0.16f, 0.17f, 0.24f, 1}, [](vec2 q) { return Circle(q, {-0.1f, -0.18f}, 0.62f); });
  p.Fill({0.55f, 0.58f, 0.7f, 0.9f}, [](vec2 q) { return Arc(q, {-0.1f, -0.18f}, 0.44f, 0.1f, 1.9f, 2.8f); });
  // The point is moved to the neck's centre before it is turned; the other way round, the neck
  // would swing about the icon's centre. That centre is about 0.70 from the body's, so the neck
  // sits on the rim.
  p.Fill({0.36f, 0.37f, 0.44f, 1}, [](vec2 q) {
    return Box(Rotate(q - vec2(0.33f, 0.37f), -0.75f), {0, 0}, {0.16f, 0.12f}, 0.03f);
  });
  // The fuse joins neck and spark: its end at 3.3 radians is near {0.40, 0.40}, on the neck, and
  // its start at 1.2 is near {0.70, 0.65}, inside the spark. Move one of them and the arc needs
  // new numbers.
  p.Fill({0.85f, 0.7f, 0.45f, 1}, [](vec2 q) { return Arc(q, {0.62f, 0.44f}, 0.22f, 0.07f, 1.2f, 3.3f); });
  p.Fill({1.0f, 0.55f, 0.1f, 1}, [](vec2 q) {
    return Polygon(q, {{0.7f, 0.94f},
                       {0.77f, 0.74f},
                       {0.96f, 0.7f},
                       {0.79f, 0.6f},
                       {0.84f, 0.42f},
                       {0.68f, 0.56f},
                       {0.52f, 0.46f},
                       {0.6f, 0.66f}});
  });
  p.Fill({1.0f, 0.92f, 0.4f, 1}, [](vec2 q) { return Circle(q, {0.72f, 0.66f}, 0.08f); });
}

void Scanner(IconPainter& p) {
  const vec2 c{0.0f, 0.0f};
  p.Fill({0.05f, 0.22f, 0.16f, 1}, [c](vec2 q) { return Circle(q, c, 0.92f); });
  // The triangle's far side lies outside the circle of radius 0.8, so the circle cuts it into a 45
  // degree sector with a round edge. The low alpha lets the dark disc show through.
  p.Fill({0.25f, 0.95f, 0.55f, 0.45f}, [c](vec2 q) {
    return Intersect(Circle(q, c, 0.8f), Polygon(q, {{0, 0}, {0.0f, 0.95f}, {0.68f, 0.68f}}));
  });
  p.Fill({0.3f, 1.0f, 0.6f, 1}, [c](vec2 q) {
    return Union(Ring(q, c, 0.84f, 0.1f), Union(Ring(q, c, 0.5f, 0.07f), Segment(q, c, {0.0f, 0.8f}, 0.08f)));
  });
  p.Fill({1.0f, 0.85f, 0.3f, 1}, [](vec2 q) { return Circle(q, {0.36f, -0.3f}, 0.13f); });
  p.Fill({1.0f, 0.85f, 0.3f, 1}, [](vec2 q) { return Circle(q, {-0.42f, 0.22f}, 0.09f); });
}

void Teleport(IconPainter& p) {
  // A portal seen from the side: an ellipse squashed from a circle.
  const auto portal = [](float r, float t) {
    // Scaling y by 2.6 flattens the ring to about 0.28 high for its radius of 0.74, and adding 1.5
    // puts its centre at y -1.5 / 2.6, about -0.58. Dividing by 2.6 brings vertical distances back
    // to the icon's scale.
    return [r, t](vec2 q) { return Ring(vec2(q.x, q.y * 2.6f + 1.5f), {0, 0}, r, t) / 2.6f; };
  };
  p.Fill({0.55f, 0.25f, 0.95f, 1}, portal(0.74f, 0.34f));
  p.Fill({0.85f, 0.6f, 1.0f, 1}, portal(0.74f, 0.1f));
  p.Fill(White, [](vec2 q) {
    const float head = Polygon(q, {{-0.42f, 0.26f}, {0.42f, 0.26f}, {0.0f, 0.82f}});
    // The shaft's top, at 0.30, reaches into the head, whose base is at 0.26.
    return Union(head, Box(q, {0, -0.08f}, {0.15f, 0.38f}, 0.04f));
  });
  p.Fill({0.85f, 0.6f, 1.0f, 1}, [](vec2 q) {
    return Union(Circle(q, {-0.62f, 0.35f}, 0.07f), Circle(q, {0.6f, 0.05f}, 0.06f));
  });
}

// The names are what callers pass as the sprite, such as "back" or "close". Change the size with
// the entries: one too many does not compile, one too few leaves an empty recipe at the end.
constexpr std::array<Engine::IconRecipe, 25> Icons{{{"coin", Coin},
                                                    {"copper", Copper},
                                                    {"iron", Iron},
                                                    {"gold", Gold},
                                                    {"crystal", Crystal},
                                                    {"gem", Gem},
                                                    {"ore", Ore},
                                                    {"heart", Heart},
                                                    {"shield", Shield},
                                                    {"bolt", Bolt},
                                                    {"drill", Drill},
                                                    {"gear", Gear},
                                                    {"play", Play},
                                                    {"pause", Pause},
                                                    {"back", Back},
                                                    {"close", Close},
                                                    {"sound_on", SoundOn},
                                                    {"sound_off", SoundOff},
                                                    {"vibration", Vibration},
                                                    {"lock", Lock},
                                                    {"star", Star},
                                                    {"check", Check},
                                                    {"bomb", Bomb},
                                                    {"scanner", Scanner},
                                                    {"teleport", Teleport}}};

} // namespace

// The static pointer keeps the atlas alive between calls. Callers get a reference to it, so after
// a redraw that reference shows the new atlas, while a copied pointer still holds the old one.
const std::shared_ptr<Engine::SpriteAtlas>& GameIcons::Ensure() {
  static std::shared_ptr<Engine::SpriteAtlas> atlas;
  // Drawn again only when the registry was cleared (tests), since the pixels never change.
  if (atlas && Engine::SpriteAtlas::Find(AtlasName) == atlas) return atlas;
  // The check above relies on this call registering the atlas under AtlasName; otherwise every
  // call would draw it again.
  atlas = Engine::DrawIconAtlas(AtlasName, Icons, IconSize);
  return atlas;
}

// Built once, on the first call, in the table's order. The views point at the table's string
// literals, so they stay valid for the whole run.
const std::vector<std::string_view>& GameIcons::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Engine::IconRecipe& icon : Icons) out.push_back(icon.Name);
    return out;
  }();
  return names;
}

} // namespace Content
