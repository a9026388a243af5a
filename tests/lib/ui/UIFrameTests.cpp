/*
 * Checks a UI frame that creates, opens and closes screens, each identified by its class. A test
 * lists screen configs in the settings, calls Initialize, and then drives screens through the
 * frame or directly. Screens are built from templates, so their hooks report through one shared
 * call log, which SetUp clears. The tests cover eager and lazy creation, destruction on close,
 * event relaying, draw order, parameters, camera setup and the exact error and warning texts.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lib/ui/UIFrame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kiv::UiFramework;
using Engine::GameObject;

namespace {

// The frame builds the screens from templates, so a test cannot hand them a log; they all append
// to this one static list instead.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

struct Menu : UIScreen<> {
  void OnCreated() override { Calls().push_back("Menu.Created"); }
  void OnOpened() override { Calls().push_back("Menu.Opened"); }
  void OnClosed() override { Calls().push_back("Menu.Closed"); }
};
// Logs only its creation, so the log counts how many instances were made.
struct Popup : UIScreen<> {
  void OnCreated() override { Calls().push_back("Popup.Created"); }
};
struct Hud : UIScreen<> {};
struct Unlisted : UIScreen<> {};

struct EndInfo {
  int Score = 0;
};
struct EndScreen : UIScreen<EndInfo> {
  // Starts at -1 so that a hook that never ran cannot be mistaken for a score of 0.
  int SeenScore = -1;
  void OnOpened() override { SeenScore = Parameters().Score; }
};

// Registers a template whose root fills its parent and carries screen T. The name given here is
// also the one ChildOrder reports for the created object.
template <class T> const Engine::Template& ScreenTemplate(const std::string& name) {
  return Engine::Templates::Register(name, [](GameObject& root) {
    Engine::RectTransform::Of(root).Stretch();
    root.AddComponent<T>();
  });
}

class UIFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    Calls().clear();
    _settings.CanvasRoot =
        &Engine::Templates::Register("Canvas", [](GameObject& root) { root.AddComponent<Engine::Canvas>(); });
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  // Configs have to be added before Initialize, which creates the eager screens from the list.
  void Add(UIScreenConfigData config) { _settings.screens.push_back(config); }
  // Lists the canvas children by name in sibling order, which the draw order test compares with
  // the settings order.
  std::vector<std::string> ChildOrder() const {
    std::vector<std::string> names;
    for (Engine::Transform* child : _frame.CanvasRoot()->GetTransform().Children())
      names.push_back(child->GetGameObject().Name());
    return names;
  }

  UISettingsData _settings;
  // TearDown resets the runtime while this frame still exists, since fixture members are destroyed
  // only afterwards.
  UIFrame _frame;
};

TEST_F(UIFrameTest, InitialisationNamesTheCanvasAndCreatesEagerScreensClosed) {
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  _frame.Initialize(_settings);
  EXPECT_EQ(_frame.CanvasRoot()->Name(), "[UIFrame]");
  Menu& menu = _frame.Get<Menu>();
  EXPECT_FALSE(menu.IsOpened());
  EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
  // Only the creation hook has run: an eager screen is built during Initialize but stays closed
  // and inactive.
  EXPECT_EQ(Calls(), std::vector<std::string>{"Menu.Created"});
}

TEST_F(UIFrameTest, MissingCanvasRootFails) {
  _settings.CanvasRoot = nullptr;
  try {
    _frame.Initialize(_settings);
    // FAIL records the failure and returns from the test, so reaching this line means that nothing
    // was thrown.
    FAIL();
  } catch (const UIFrameError& e) {
    EXPECT_STREQ(e.what(), "A Canvas root needs to be provided in data");
  }
}

TEST_F(UIFrameTest, ListingAClassTwiceFails) {
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  // The template names differ but the class is the same, and the class is what must be unique.
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu2")));
  EXPECT_THROW(_frame.Initialize(_settings), UIFrameError);
}

TEST_F(UIFrameTest, OpenRunsTheHooksAndRelaysTheEvent) {
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  _frame.Initialize(_settings);
  std::vector<UIScreen<>*> opened, closed;
  _frame.OnOpened.Subscribe([&](UIScreen<>& s) { opened.push_back(&s); });
  _frame.OnClosed.Subscribe([&](UIScreen<>& s) { closed.push_back(&s); });
  Menu& menu = _frame.Open<Menu>();
  EXPECT_TRUE(menu.IsOpened());
  EXPECT_TRUE(menu.GetGameObject().ActiveSelf());
  _frame.Close<Menu>();
  EXPECT_FALSE(menu.IsOpened());
  EXPECT_EQ(opened, std::vector<UIScreen<>*>{&menu});
  EXPECT_EQ(closed, std::vector<UIScreen<>*>{&menu});
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Menu.Created", "Menu.Opened", "Menu.Closed"}));
}

TEST_F(UIFrameTest, OpeningTwiceOrClosingTwiceOnlyWarns) {
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  _frame.Initialize(_settings);
  int opens = 0;
  _frame.OnOpened.Subscribe([&](UIScreen<>&) { ++opens; });
  // Capturing starts after Initialize, so the final count of 2 covers just the repeated open and
  // the repeated close.
  Engine::LogCapture log;
  _frame.Open<Menu>();
  _frame.Open<Menu>();
  EXPECT_EQ(opens, 1);
  const std::string name(Engine::TypeKeyOf<Menu>().Name);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UIScreen " + name + " already opened"));
  _frame.Get<Menu>().Close();
  _frame.Get<Menu>().Close();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UIScreen " + name + " already closed"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST_F(UIFrameTest, LazyScreenDoesNotExistUntilFirstOpen) {
  // The second argument makes the screen lazy: Initialize records it without creating it, and the
  // first Open builds it.
  Add(UIScreenConfigData::For<Popup>(ScreenTemplate<Popup>("Popup"), true));
  _frame.Initialize(_settings);
  EXPECT_TRUE(Calls().empty());
  try {
    _frame.Get<Popup>();
    FAIL();
  } catch (const UIFrameError& e) {
    EXPECT_EQ(std::string(e.what()), "UIScreen " + std::string(Engine::TypeKeyOf<Popup>().Name) + " is not created");
  }
  _frame.Open<Popup>();
  EXPECT_NO_THROW(_frame.Get<Popup>());
}

TEST_F(UIFrameTest, UnregisteredAndUncreatedScreensFailWithTheRegisteredMessage) {
  Add(UIScreenConfigData::For<Popup>(ScreenTemplate<Popup>("Popup"), true));
  _frame.Initialize(_settings);
  const std::string unlisted = "UIScreen " + std::string(Engine::TypeKeyOf<Unlisted>().Name) + " is not registered";
  const std::string popup = "UIScreen " + std::string(Engine::TypeKeyOf<Popup>().Name) + " is not registered";
  // Returns the error text of f, or an empty string if nothing was thrown, so a missing exception
  // also fails the comparison.
  const auto message = [](auto&& f) {
    try {
      f();
    } catch (const UIFrameError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { _frame.Open<Unlisted>(); }), unlisted);
  // Registered but never created: closing names it as not registered all the same.
  EXPECT_EQ(message([&] { _frame.Close<Popup>(); }), popup);
}

TEST_F(UIFrameTest, DestroyOnCloseScreenComesBackFreshAndCreatedAgain) {
  // Not lazy, but destroyed on close. Initialize creates the first instance, Close destroys it and
  // the next Open builds a second, which gives the two Popup.Created entries.
  Add(UIScreenConfigData::For<Popup>(ScreenTemplate<Popup>("Popup"), false, true));
  _frame.Initialize(_settings);
  // A handle rather than a raw pointer, because it can still be tested after its object is gone.
  Engine::Handle<Popup> first(&_frame.Open<Popup>());
  _frame.Close<Popup>();
  // The frame forgets the screen as soon as it closes, while the object itself is checked only
  // after the next engine frame.
  EXPECT_FALSE(_frame.IsCreated(Engine::TypeKeyOf<Popup>()));
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_FALSE(first);
  Popup* second = &_frame.Open<Popup>();
  EXPECT_TRUE(second->IsOpened());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Popup.Created", "Popup.Created"}));
}

TEST_F(UIFrameTest, LateScreensStillDrawInSettingsOrder) {
  Add(UIScreenConfigData::For<Hud>(ScreenTemplate<Hud>("Hud"), true));
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  Add(UIScreenConfigData::For<Popup>(ScreenTemplate<Popup>("Popup"), true));
  _frame.Initialize(_settings);
  // Creation order is Menu, Popup, Hud, yet the children must end up as Hud, Menu, Popup, as
  // listed in the settings.
  _frame.Open<Popup>();
  _frame.Open<Hud>();
  EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"Hud", "Menu", "Popup"}));
}

TEST_F(UIFrameTest, ParametersReachTheScreenBeforeItsOpenHook) {
  Add(UIScreenConfigData::For<EndScreen>(ScreenTemplate<EndScreen>("End")));
  _frame.Initialize(_settings);
  EndScreen& end = _frame.Open<EndScreen>(EndInfo{42});
  // The score was copied inside OnOpened, so 42 proves that the parameters were set before the
  // hook ran.
  EXPECT_EQ(end.SeenScore, 42);
}

TEST_F(UIFrameTest, CameraPutsTheCanvasInCameraSpaceAndNoCameraKeepsTheTemplateMode) {
  UIFrame plain;
  plain.Initialize(_settings);
  EXPECT_EQ(plain.CanvasRoot()->GetComponent<Engine::Canvas>()->renderMode,
            Engine::CanvasRenderMode::ScreenSpaceOverlay);
  auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  // Changed after the first frame was initialised, so only the second one, which also gets the
  // camera, uses this distance.
  _settings.PlaneDistance = 0.5f;
  _frame.Initialize(_settings, camera);
  const auto* canvas = _frame.CanvasRoot()->GetComponent<Engine::Canvas>();
  EXPECT_EQ(canvas->renderMode, Engine::CanvasRenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera.Get(), camera);
  EXPECT_FLOAT_EQ(canvas->planeDistance, 0.5f);
}

TEST_F(UIFrameTest, AScreenClosingItselfIsRelayed) {
  Add(UIScreenConfigData::For<Menu>(ScreenTemplate<Menu>("Menu")));
  _frame.Initialize(_settings);
  int closed = 0;
  _frame.OnClosed.Subscribe([&](UIScreen<>&) { ++closed; });
  // Closed through the screen rather than the frame; the frame's OnClosed must be raised all the
  // same.
  _frame.Open<Menu>().Close();
  EXPECT_EQ(closed, 1);
}

} // namespace
