/*
 * Checks which fields KIV_INJECT_POINTS makes known for a type and that Inject fills them. The
 * first test reads the field list of a class and its bases; the second adds a real injection
 * across namespaces.
 */
#include "frame/Injector.h"

#include <gtest/gtest.h>

using Kiv::Injection::Injector;

namespace {
struct Camera {};
struct Player {};
struct Score {};

class Base {
  KIV_INJECTABLE(Base);

public:
  Score* BaseScore() const { return _score; }

private:
  Score* _score = nullptr;
};
KIV_INJECT_POINTS(Base, void, KIV_INJECT(_score));

class Widget : public Base {
  KIV_INJECTABLE(Widget);

public:
  Camera* exposed = nullptr;
  Camera* MainCamera() const { return _camera; }
  Player* GetPlayer() const { return _player; }

protected:
  Player* _player = nullptr;

private:
  Camera* _camera = nullptr;
};
KIV_INJECT_POINTS(Widget, Base, KIV_INJECT(_camera, "MainCamera"), KIV_INJECT(_player), KIV_INJECT(exposed));

// Declares nothing itself: it inherits the points of Widget and Base.
class QuietWidget : public Widget {};

struct Plain {
  int value = 0;
};
} // namespace

TEST(InjectPoints, OwnClassFirstThenBasesAndPublicSlotsSkipped) {
  auto infos = Kiv::Injection::InjectTypeCache::GetInjectFieldInfos<Widget>();
  // Four points are declared and three are listed: _camera and _player from Widget, then _score
  // from Base. exposed is public and left out.
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[0].Name, "_camera");
  EXPECT_EQ(infos[0].Id, "MainCamera");
  EXPECT_EQ(infos[0].Type, Engine::TypeKeyOf<Camera>());
  EXPECT_EQ(infos[1].Name, "_player");
  EXPECT_EQ(infos[1].Id, "");
  EXPECT_EQ(infos[2].Name, "_score");
  EXPECT_EQ(Kiv::Injection::InjectTypeCache::GetInjectFieldInfos<QuietWidget>().size(), 3u);
  // A type that declares no points gives an empty list, not an error.
  EXPECT_TRUE(Kiv::Injection::InjectTypeCache::GetInjectFieldInfos<Plain>().empty());
}

namespace Game {
constexpr std::string_view MainCameraId = "MainCamera";
// A different type from the Camera above, so it has its own type key. Inside Game::Units the plain
// name Camera means this one.
struct Camera {};
} // namespace Game

namespace Game::Units {
// Declared in another namespace than its base: the base's points are still found.
class Turret : public Base {
  KIV_INJECTABLE(Turret);

public:
  Camera* Aim() const { return _aim; }

protected:
  Camera* _aim = nullptr;
};
KIV_INJECT_POINTS(Turret, Base, KIV_INJECT(_aim, MainCameraId));
} // namespace Game::Units

TEST(InjectPoints, IdsFromConstantsAndBasesAcrossNamespaces) {
  auto infos = Kiv::Injection::InjectTypeCache::GetInjectFieldInfos<Game::Units::Turret>();
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].Id, "MainCamera");
  EXPECT_EQ(infos[1].Name, "_score");

  Injector injector;
  Game::Camera camera;
  Score score;
  injector.Bind(&camera, Game::MainCameraId);
  injector.Bind(&score);
  Game::Units::Turret turret;
  // Both slots are filled in one call, _aim by its id and the inherited private _score by its
  // type.
  injector.Inject(&turret);
  EXPECT_EQ(turret.Aim(), &camera);
  EXPECT_EQ(turret.BaseScore(), &score);
}
