/*
 * Loads small scenes through SceneManager and checks what contexts, AutoBinder and AutoInjector do
 * to the one shared injector over a scene's life. SetUp registers a project template and two
 * scenes; loading a scene sets up the project context first if there is none, then the scene's own
 * context binds its objects and waiting components are filled. OnInjectStart and OnReady append to
 * g_log, so a test can compare the order of events with one expected list and then look up what is
 * still bound.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "frame/ContextError.h"
#include "frame/InjectContext.h"
#include "frame/InjectionContainer.h"
#include "frame/ProjectInitializer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneManager;
using Kiv::ContextManagement::InjectContext;
using Kiv::ContextManagement::ProjectInitializer;
using Kiv::Injection::AutoBinder;
using Kiv::Injection::AutoInjector;
using Kiv::Injection::IInjectionReady;
using Kiv::Injection::InjectionContainer;

namespace {
std::vector<std::string> g_log;
// RareWaiter and RareModel both raise this, so zero proves that neither was told.
int g_lateReady = 0;

Kiv::Injection::Injector& AppInjector() { return InjectionContainer::Instance().Injector(); }

// Project-wide record, like the hand-over record that carries a choice into a run.
struct GameInfo {
  int Chapter = 0;
};
// A fresh one per run scene.
struct RunCurrency {
  // Serials run on over the whole process, since Created is not reset between tests. They can be
  // compared with one another but not with a fixed number.
  RunCurrency() : Serial(++Created) {}
  static inline int Created = 0;
  int Serial;
};
struct TileConfig {};
TileConfig g_tileConfig;

// A saved model that reads the hand-over record; the context creates and owns it.
class PlayerModel {
  KIV_INJECTABLE(PlayerModel);

public:
  GameInfo* Info() const { return _gameInfo; }

private:
  GameInfo* _gameInfo = nullptr;
};
KIV_INJECT_POINTS(PlayerModel, void, KIV_INJECT(_gameInfo));

class TestProjectContext : public InjectContext {
protected:
  void OnInjectStart() override {
    g_log.push_back("project");
    // GameInfo is not bound yet, so the player's slot stays pending here and is filled by the bind
    // on the next line.
    InjectAndBind(_player.get());
    InstantiateAndBind<GameInfo>();
    // An extra log entry takes the place of an assertion: it breaks the exact list comparisons in
    // the tests.
    if (_player->Info() != Get<GameInfo>()) g_log.push_back("player model not injected");
  }

private:
  std::unique_ptr<PlayerModel> _player = std::make_unique<PlayerModel>();
};

class LevelContext : public InjectContext {
protected:
  void OnInjectStart() override {
    g_log.push_back("level");
    InstantiateAndBind<RunCurrency>("ResourceCurrency");
    // Binds a global the context does not own: at scene end the binding has to go while the object
    // stays.
    Bind(&g_tileConfig);
  }
};

class EmptyContext : public InjectContext {
protected:
  void OnInjectStart() override { g_log.push_back("empty"); }
};

struct HeroMarker : Engine::Component {};

// Its three slots are filled from three places: GameInfo by the project context, the currency by
// LevelContext and the hero by an AutoBinder. "run ready" in the log therefore means that all
// three have done their part.
class RunManager : public Engine::Component, public IInjectionReady {
  KIV_INJECTABLE(RunManager);

public:
  void OnReady() override { g_log.push_back("run ready"); }
  GameInfo* Info() const { return _gameInfo; }
  RunCurrency* Currency() const { return _currency; }
  HeroMarker* Hero() const { return _hero; }

private:
  GameInfo* _gameInfo = nullptr;
  RunCurrency* _currency = nullptr;
  HeroMarker* _hero = nullptr;
};
KIV_INJECT_POINTS(RunManager, Engine::Component, KIV_INJECT(_gameInfo), KIV_INJECT(_currency, "ResourceCurrency"),
                  KIV_INJECT(_hero, "Hero"));

// Waits for something no scene binds until told to.
struct Rare {};
class RareWaiter : public Engine::Component, public IInjectionReady {
  KIV_INJECTABLE(RareWaiter);

public:
  void OnReady() override { ++g_lateReady; }

private:
  Rare* _rare = nullptr;
};
KIV_INJECT_POINTS(RareWaiter, Engine::Component, KIV_INJECT(_rare));

// A plain object of a scene context that waits just as long.
class RareModel : public IInjectionReady {
  KIV_INJECTABLE(RareModel);

public:
  void OnReady() override { ++g_lateReady; }

private:
  Rare* _rare = nullptr;
};
KIV_INJECT_POINTS(RareModel, void, KIV_INJECT(_rare));

class WaitingContext : public InjectContext {
protected:
  void OnInjectStart() override { InstantiateAndBind<RareModel>(); }
};

// Not an owner: each BuildLevel overwrites it, and it may be used only while the scene built last
// is still loaded.
RunManager* g_runManager = nullptr;

// The run's components come first and the context last: injection must not depend on order.
void BuildLevel(Engine::Scene&) {
  // Created with false and activated further down, so RunManager is already in the AutoInjector's
  // list when the object becomes active.
  GameObject* managerObject = GameObject::Create("RunManager", nullptr, false);
  g_runManager = managerObject->AddComponent<RunManager>();
  managerObject->AddComponent<AutoInjector>()->Add(g_runManager);
  managerObject->SetActive(true);
  GameObject* heroObject = GameObject::Create("Hero");
  heroObject->AddComponent<AutoBinder>()->Add(heroObject->AddComponent<HeroMarker>(), "Hero");
  GameObject::Create("Context")->AddComponent<LevelContext>();
}

class ContextTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The globals outlive a test, so they are cleared here along with the runtime; the template
    // and the scenes are then registered on the fresh runtime.
    Engine::Runtime::Reset();
    g_log.clear();
    g_lateReady = 0;
    Engine::Templates::Register("ProjectContext", [](GameObject& root) { root.AddComponent<TestProjectContext>(); });
    SceneManager::Register("Level", BuildLevel);
    SceneManager::Register("Home", [](Engine::Scene&) { GameObject::Create("Context")->AddComponent<EmptyContext>(); });
  }
  void TearDown() override { Engine::Runtime::Reset(); }
};
} // namespace

TEST_F(ContextTest, ProjectContextIsSetUpFirstOnceAndSurvivesSceneLoads) {
  SceneManager::LoadSceneNow("Home");
  GameObject* project = ProjectInitializer::Instance().ProjectContext();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->GetScene(), &SceneManager::PersistentScene());
  GameInfo* info = AppInjector().Get<GameInfo>();
  ASSERT_NE(info, nullptr);

  SceneManager::LoadSceneNow("Level");
  SceneManager::LoadSceneNow("Home");
  // Home gives project and empty, Level gives level and run ready, the second Home gives empty. A
  // project context rebuilt on the way would add another project entry.
  EXPECT_EQ(g_log, (std::vector<std::string>{"project", "empty", "level", "run ready", "empty"}));
  EXPECT_EQ(ProjectInitializer::Instance().ProjectContext(), project);
  EXPECT_EQ(AppInjector().Get<GameInfo>(), info);
}

TEST_F(ContextTest, SceneComponentsAreReadyOnceWhateverWasCreatedFirst) {
  SceneManager::LoadSceneNow("Level");
  EXPECT_EQ(g_log, (std::vector<std::string>{"project", "level", "run ready"}));
  EXPECT_EQ(g_runManager->Info(), AppInjector().Get<GameInfo>());
  EXPECT_EQ(g_runManager->Currency(), AppInjector().Get<RunCurrency>("ResourceCurrency"));
  EXPECT_NE(g_runManager->Hero(), nullptr);
  Engine::FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(AppInjector().PendingCount(), 0u);
}

TEST_F(ContextTest, SceneChangeUnbindsExactlyWhatTheSceneBound) {
  SceneManager::LoadSceneNow("Level");
  // Kept as a number, so the check after the second Level load does not touch the first run's
  // object.
  const int firstRun = AppInjector().Get<RunCurrency>("ResourceCurrency")->Serial;
  SceneManager::LoadSceneNow("Home");
  EXPECT_EQ(AppInjector().Get<RunCurrency>("ResourceCurrency"), nullptr);
  EXPECT_EQ(AppInjector().Get<TileConfig>(), nullptr);
  EXPECT_EQ(AppInjector().Get<HeroMarker>("Hero"), nullptr);
  EXPECT_NE(AppInjector().Get<GameInfo>(), nullptr);

  SceneManager::LoadSceneNow("Level");
  EXPECT_EQ(AppInjector().Get<RunCurrency>("ResourceCurrency")->Serial, firstRun + 1);
}

TEST_F(ContextTest, InjectionsStillPendingWhenTheContextStartsAreLoggedAsErrors) {
  SceneManager::Register("Waiting", [](Engine::Scene&) {
    GameObject::Create("Context")->AddComponent<EmptyContext>();
    GameObject* waiter = GameObject::Create("Waiter");
    waiter->AddComponent<AutoInjector>()->Add(waiter->AddComponent<RareWaiter>());
  });
  SceneManager::LoadSceneNow("Waiting");
  // The capture begins after the load, so the error has to be logged in the frame that follows.
  LogCapture log;
  Engine::FrameLoop::RunFrame(0.02f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Class " + std::string(Engine::TypeKeyOf<RareWaiter>().Name) +
                                                " is missing injection of type " +
                                                std::string(Engine::TypeKeyOf<Rare>().Name)));

  Rare rare;
  AppInjector().Bind(&rare);
  EXPECT_EQ(g_lateReady, 1) << "pending injections stay and are filled by later bindings";
  // rare is a local variable and the injector is shared, so the binding must not outlive this
  // test.
  AppInjector().Unbind(&rare);
}

TEST_F(ContextTest, DestroyedWaitersAreNeverWrittenByALaterBinding) {
  SceneManager::Register("Waiting", [](Engine::Scene&) {
    GameObject::Create("Context")->AddComponent<WaitingContext>();
    GameObject* waiter = GameObject::Create("Waiter");
    waiter->AddComponent<AutoInjector>()->Add(waiter->AddComponent<RareWaiter>());
  });
  SceneManager::LoadSceneNow("Waiting");
  // Ends the scene and with it both waiters, a component and a plain model owned by the context.
  // Their pending entries have to go too, or the bind below would write through pointers to
  // destroyed objects.
  SceneManager::LoadSceneNow("Home");
  Rare rare;
  AppInjector().Bind(&rare);
  EXPECT_EQ(g_lateReady, 0);
  EXPECT_EQ(AppInjector().PendingCount(), 0u);
  AppInjector().Unbind(&rare);
}

TEST_F(ContextTest, MissingProjectTemplateThrowsAndBindsNothing) {
  Engine::Templates::Clear();
  try {
    SceneManager::LoadSceneNow("Home");
    FAIL();
  } catch (const Kiv::ContextManagement::ContextError& e) {
    EXPECT_STREQ(e.what(), "Cannot find ProjectContext file in Resources");
  }
  // EmptyContext logged nothing either: the missing template stops the load before the scene's own
  // context binds.
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(ProjectInitializer::Instance().ProjectContext(), nullptr);
}

TEST_F(ContextTest, DestroyedProjectContextIsRecreatedByTheNextScene) {
  SceneManager::LoadSceneNow("Home");
  GameObject::Destroy(ProjectInitializer::Instance().ProjectContext());
  Engine::FrameLoop::RunFrame(0.02f);
  // Null, not the old address. The next load then finds no project context and runs the whole
  // set-up again, which puts project into the log twice.
  EXPECT_EQ(ProjectInitializer::Instance().ProjectContext(), nullptr);
  EXPECT_EQ(AppInjector().Get<GameInfo>(), nullptr);

  SceneManager::LoadSceneNow("Home");
  EXPECT_EQ(g_log, (std::vector<std::string>{"project", "empty", "project", "empty"}));
  EXPECT_NE(AppInjector().Get<GameInfo>(), nullptr);
}

TEST_F(ContextTest, FailedUnbindAtSceneEndIsLoggedAndTheRestAreStillUnbound) {
  SceneManager::LoadSceneNow("Level");
  // Removes the currency behind the context's back, so the context's own unbind at scene end finds
  // nothing and fails.
  AppInjector().Unbind<RunCurrency>(AppInjector().Get<RunCurrency>("ResourceCurrency"));
  LogCapture log;
  SceneManager::LoadSceneNow("Home");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Object of type " + std::string(Engine::TypeKeyOf<RunCurrency>().Name) +
                                                " was not registered for injection"));
  EXPECT_EQ(AppInjector().Get<TileConfig>(), nullptr);
}

TEST_F(ContextTest, AutoBinderUnbindsWhenItsObjectIsDestroyedAndBindsLateEntriesAtOnce) {
  SceneManager::LoadSceneNow("Home");
  GameObject* object = GameObject::Create("Binder");
  auto* first = object->AddComponent<HeroMarker>();
  auto* second = object->AddComponent<HeroMarker>();
  // The object already exists with both markers when the entries come in. The markers have the
  // same type, so the second gets an id to keep the two lookups apart.
  object->AddComponent<AutoBinder>()->Add(first).Add(second, "Second");
  EXPECT_EQ(AppInjector().Get<HeroMarker>(), first);
  EXPECT_EQ(AppInjector().Get<HeroMarker>("Second"), second);

  GameObject::Destroy(object);
  Engine::FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(AppInjector().Get<HeroMarker>(), nullptr);
  EXPECT_EQ(AppInjector().Get<HeroMarker>("Second"), nullptr);
}

TEST_F(ContextTest, AutoInjectorInjectsEachCloneOfATemplate) {
  SceneManager::LoadSceneNow("Level");
  // Level is loaded first because the currency and the hero that RunManager needs are bound there;
  // both clones can then be filled as soon as they are made.
  const Engine::Template& enemy = Engine::Templates::Register("Enemy", [](GameObject& root) {
    auto* manager = root.AddComponent<RunManager>();
    root.AddComponent<AutoInjector>()->Add(manager);
  });
  GameObject* a = enemy.Clone();
  GameObject* b = enemy.Clone();
  EXPECT_EQ(a->GetComponent<RunManager>()->Info(), AppInjector().Get<GameInfo>());
  EXPECT_EQ(b->GetComponent<RunManager>()->Currency(), AppInjector().Get<RunCurrency>("ResourceCurrency"));
}
