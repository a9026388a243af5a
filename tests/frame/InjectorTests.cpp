/*
 * Pins down how Injector behaves. Bind files an object under a static type and an optional id;
 * Inject fills an object's slots from those bindings and keeps the missing ones as pending
 * entries, which later binds fill. When the last slot is filled, OnReady is called during that
 * same bind or inject. The helper classes count their calls or append to g_ready, where the order
 * between objects matters, and the fixture gives each test a new injector.
 */
#include "engine/core/Log.h"
#include "frame/IUnbind.h"
#include "frame/Injector.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Kiv::Injection::IInjectionReady;
using Kiv::Injection::InjectionError;
using Kiv::Injection::Injector;

namespace {
std::vector<std::string> g_ready;

struct Camera {};
struct Hero {};
struct Wallet {};
class IScore {
public:
  virtual ~IScore() = default;
};
class IHealth {
public:
  virtual ~IHealth() = default;
};
// Two interfaces at different offsets: bindings must keep each one's own address.
class Camp : public IScore, public IHealth {};

class Manager : public IInjectionReady {
  KIV_INJECTABLE(Manager);

public:
  // The name goes into g_ready, which lets a test tell two managers apart.
  explicit Manager(std::string name = "manager") : _name(std::move(name)) {}
  void OnReady() override {
    ++ReadyCount;
    g_ready.push_back(_name);
  }
  Camera* MainCamera() const { return _camera; }
  Hero* GetHero() const { return _hero; }
  int ReadyCount = 0;

private:
  std::string _name;
  Camera* _camera = nullptr;
  Hero* _hero = nullptr;
};
KIV_INJECT_POINTS(Manager, void, KIV_INJECT(_camera, "MainCamera"), KIV_INJECT(_hero));

class HealthBar : public IInjectionReady {
  KIV_INJECTABLE(HealthBar);

public:
  void OnReady() override { ++ReadyCount; }
  IHealth* Health() const { return _health; }
  IScore* Score() const { return _score; }
  int ReadyCount = 0;

private:
  IHealth* _health = nullptr;
  IScore* _score = nullptr;
};
KIV_INJECT_POINTS(HealthBar, void, KIV_INJECT(_health), KIV_INJECT(_score));

class Exposed {
  KIV_INJECTABLE(Exposed);

public:
  Hero* hero = nullptr;
};
// hero is public, so this mark has no effect: the slot is neither filled nor waited for.
KIV_INJECT_POINTS(Exposed, void, KIV_INJECT(hero));

struct Silent : IInjectionReady {
  void OnReady() override { ++ReadyCount; }
  int ReadyCount = 0;
};

// Binds a collaborator from its own OnReady, as managers that publish themselves do.
class Publisher : public IInjectionReady {
  KIV_INJECTABLE(Publisher);

public:
  Publisher(Injector& injector, Hero& hero) : _injector(injector), _published(hero) {}
  void OnReady() override {
    g_ready.push_back("publisher");
    // Runs inside the Bind that filled _wallet, so the injector has to cope with a second Bind
    // before the first has returned.
    _injector.Bind(&_published);
  }

private:
  Injector& _injector;
  Hero& _published;
  Wallet* _wallet = nullptr;
};
KIV_INJECT_POINTS(Publisher, void, KIV_INJECT(_wallet));

struct Detachable : Kiv::Injection::IUnbind {
  void OnUnbind() override { ++UnbindCount; }
  int UnbindCount = 0;
};

class InjectorTest : public ::testing::Test {
protected:
  // g_ready is global and would carry names over from the test before; the members below are new
  // for each test.
  void SetUp() override { g_ready.clear(); }
  Injector injector;
  Camera camera;
  Hero hero;
  Wallet wallet;
};
} // namespace

TEST_F(InjectorTest, LateBindFillsThePointAndCallsOnReadyOnceDuringThatBind) {
  Manager manager;
  injector.Bind(&hero);
  injector.Inject(&manager);
  EXPECT_EQ(manager.GetHero(), &hero);
  EXPECT_EQ(manager.ReadyCount, 0);
  // Entries count slots, not objects: the hero was filled at once, so one of the two slots is
  // left.
  EXPECT_EQ(injector.PendingCount(), 1u);

  injector.Bind(&camera, "MainCamera");
  EXPECT_EQ(manager.MainCamera(), &camera);
  EXPECT_EQ(manager.ReadyCount, 1);

  // Neither bind may wake the manager again: one has another type, the other has the right type
  // under another id.
  injector.Bind(&wallet);
  Camera other;
  injector.Bind(&other, "OtherCamera");
  EXPECT_EQ(manager.ReadyCount, 1);
  EXPECT_EQ(injector.PendingCount(), 0u);
}

TEST_F(InjectorTest, OnReadyWaitsForTheLastOfTwoMissingCollaborators) {
  Manager manager;
  injector.Inject(&manager);
  injector.Bind(&hero);
  EXPECT_EQ(manager.ReadyCount, 0);
  injector.Bind(&camera, "MainCamera");
  EXPECT_EQ(manager.ReadyCount, 1);
}

TEST_F(InjectorTest, InjectWithEverythingBoundOrNoPointsIsReadyAtOnceAndAgainOnReinjection) {
  Silent silent;
  // Silent declares no points, so nothing can be missing and OnReady comes within Inject.
  injector.Inject(&silent);
  EXPECT_EQ(silent.ReadyCount, 1);

  Manager manager;
  injector.Bind(&hero);
  injector.Bind(&camera, "MainCamera");
  injector.Inject(&manager);
  injector.Inject(&manager);
  EXPECT_EQ(manager.ReadyCount, 2);
}

TEST_F(InjectorTest, IdAndTypeLookupsNeverFallBackToEachOther) {
  Manager manager;
  // Bound crosswise: the camera slot asks for an id but the camera is bound by type, the hero slot
  // asks for the type but the hero is bound by id.
  injector.Bind(&camera);
  injector.Bind(&hero, "Hero");
  injector.Inject(&manager);
  EXPECT_EQ(manager.MainCamera(), nullptr);
  EXPECT_EQ(manager.GetHero(), nullptr);
  EXPECT_EQ(injector.Get<Camera>("MainCamera"), nullptr);
  EXPECT_EQ(injector.Get<Hero>(), nullptr);
  EXPECT_EQ(injector.Get<Hero>("Hero"), &hero);
}

TEST_F(InjectorTest, TypeKeysAreExactAndMultipleInheritanceKeepsEachAddress) {
  Camp camp;
  HealthBar bar;
  injector.Inject(&bar);
  injector.Bind(&camp);
  EXPECT_EQ(bar.Health(), nullptr) << "a binding under the class is not one under its interfaces";

  // The pointer is converted to IHealth first, so the slot gets the address of that part of camp,
  // which differs from the address of the IScore part.
  injector.Bind<IHealth>(&camp);
  injector.Bind<IScore>(&camp);
  EXPECT_EQ(bar.Health(), static_cast<IHealth*>(&camp));
  EXPECT_EQ(bar.Score(), static_cast<IScore*>(&camp));
  EXPECT_EQ(bar.ReadyCount, 1);
  EXPECT_EQ(injector.Get<IHealth>(), static_cast<IHealth*>(&camp));

  injector.Unbind<IHealth>(&camp);
  EXPECT_EQ(injector.Get<IHealth>(), nullptr);
  EXPECT_EQ(injector.Get<IScore>(), static_cast<IScore*>(&camp));
}

TEST_F(InjectorTest, PublicSlotMarkedForInjectionStaysEmpty) {
  Exposed exposed;
  injector.Bind(&hero);
  injector.Inject(&exposed);
  EXPECT_EQ(exposed.hero, nullptr);
  EXPECT_EQ(injector.PendingCount(), 0u);
}

TEST_F(InjectorTest, DuplicateBindingsThrowAndLeaveEverythingAsItWas) {
  struct Case {
    const char* id;
    std::string message;
  };
  const std::string type = std::string(Engine::TypeKeyOf<Hero>().Name);
  for (const Case& c : {Case{"", "Object " + type + " already registered in injector"},
                        Case{"Hero", "Object " + type + " with id Hero already registered in injector"}}) {
    Injector fresh;
    Hero first, second;
    fresh.Bind(&first, c.id);
    // By type several objects may be bound, so the same object has to come again to be a
    // duplicate; an id is taken as soon as one object of the type has it, so a different hero
    // fails there.
    Hero* duplicate = *c.id ? &second : &first;
    try {
      fresh.Bind(duplicate, c.id);
      ADD_FAILURE() << "no error for id '" << c.id << "'";
    } catch (const InjectionError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(fresh.Get<Hero>(c.id), &first);
    fresh.Unbind(&first);
    EXPECT_THROW(fresh.Unbind(&first), InjectionError) << "the failed bind added nothing";
  }
}

TEST_F(InjectorTest, FailedBindDoesNotResolvePendingInjections) {
  Manager manager;
  injector.Bind(&hero);
  injector.Bind(&hero, "Spare");
  injector.Inject(&manager);
  // The first bind already filled the hero slot, so the camera is what the manager waits for. The
  // failing call leaves that one entry in place.
  EXPECT_THROW(injector.Bind(&hero), InjectionError);
  EXPECT_EQ(manager.ReadyCount, 0);
  EXPECT_EQ(injector.PendingCount(), 1u);
}

TEST_F(InjectorTest, UnbindOfAnUnboundObjectThrowsWithItsClass) {
  Camp camp;
  injector.Bind<IScore>(&camp, "Camp");
  injector.Unbind<IScore>(&camp);
  try {
    injector.Unbind<IScore>(&camp);
    FAIL();
  } catch (const InjectionError& e) {
    // The message names Camp, the class of the object, though it was bound and unbound as IScore.
    EXPECT_EQ(e.what(),
              "Object of type " + std::string(Engine::TypeKeyOf<Camp>().Name) + " was not registered for injection");
  }
}

TEST_F(InjectorTest, NullObjectsAreRejected) {
  Hero* none = nullptr;
  Manager* nobody = nullptr;
  EXPECT_THROW(injector.Bind(none), InjectionError);
  EXPECT_THROW(injector.Bind(none, "Hero"), InjectionError);
  EXPECT_THROW(injector.Inject(nobody), InjectionError);
}

TEST_F(InjectorTest, AmbiguousLookupWarnsEachTimeAndReturnsTheFirstBound) {
  Hero second;
  injector.Bind(&hero);
  injector.Bind(&second);
  LogCapture log;
  EXPECT_EQ(injector.Get<Hero>(), &hero);
  Manager manager;
  injector.Inject(&manager);
  EXPECT_EQ(manager.GetHero(), &hero);
  // One warning comes from Get and one from the lookup for the hero slot. The camera slot finds
  // nothing, which is no warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "More than one object of type " +
                                                  std::string(Engine::TypeKeyOf<Hero>().Name) +
                                                  " found in injector, return first element"));
}

TEST_F(InjectorTest, OneObjectUnderTypeAndIdIsTwoBindingsRemovedTypeFirst) {
  injector.Bind(&hero);
  injector.Bind(&hero, "Hero");
  EXPECT_EQ(injector.Get<Hero>(), &hero);
  EXPECT_EQ(injector.Get<Hero>("Hero"), &hero);
  // Unbind takes no id and removes one binding per call, so an object bound twice needs two calls.
  injector.Unbind(&hero);
  EXPECT_EQ(injector.Get<Hero>(), nullptr);
  EXPECT_EQ(injector.Get<Hero>("Hero"), &hero);
  injector.Unbind(&hero);
  EXPECT_EQ(injector.Get<Hero>("Hero"), nullptr);
}

TEST_F(InjectorTest, UnbindUnderSeveralIdsRemovesOnlyTheFirstIdEntry) {
  injector.Bind(&hero, "A");
  injector.Bind(&hero, "B");
  injector.Unbind(&hero);
  EXPECT_EQ(injector.Get<Hero>("A"), nullptr);
  EXPECT_EQ(injector.Get<Hero>("B"), &hero);
}

TEST_F(InjectorTest, UnbindTellsTheObjectAfterRemovalAndLeavesFilledSlots) {
  Detachable detachable;
  injector.Bind(&detachable);
  injector.Unbind(&detachable);
  EXPECT_EQ(detachable.UnbindCount, 1);

  Manager manager;
  injector.Bind(&hero);
  injector.Bind(&camera, "MainCamera");
  injector.Inject(&manager);
  injector.Unbind(&hero);
  // The slot still holds the pointer after the unbind, so the hero has to live as long as the
  // manager uses it.
  EXPECT_EQ(manager.GetHero(), &hero);
}

TEST_F(InjectorTest, BindFromOnReadyDrainsTheSameQueue) {
  Publisher publisher(injector, hero);
  Manager first("first"), second("second");
  injector.Bind(&camera, "MainCamera");
  injector.Inject(&publisher);
  injector.Inject(&first);
  injector.Inject(&second);

  injector.Bind(&wallet);
  // The wallet bind makes the publisher ready; its OnReady binds the hero, which fills the waiting
  // managers. second was injected later yet is told before first, so here the waiting slots are
  // served from the newest back.
  EXPECT_EQ(g_ready, (std::vector<std::string>{"publisher", "second", "first"}));
  EXPECT_EQ(first.ReadyCount, 1);
  EXPECT_EQ(second.ReadyCount, 1);
  EXPECT_EQ(injector.PendingCount(), 0u);
}

TEST_F(InjectorTest, HasResolvedAllLogsOneErrorPerPendingInjection) {
  EXPECT_TRUE(injector.HasResolvedAll());
  Manager manager;
  injector.Inject(&manager);
  LogCapture log;
  EXPECT_FALSE(injector.HasResolvedAll());
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  const std::string owner(Engine::TypeKeyOf<Manager>().Name);
  // Errors come in the order of the points in KIV_INJECT_POINTS, camera before hero.
  EXPECT_EQ(log.Lines()[0].Text,
            "Class " + owner + " is missing injection of type " + std::string(Engine::TypeKeyOf<Camera>().Name));
  EXPECT_EQ(log.Lines()[1].Text,
            "Class " + owner + " is missing injection of type " + std::string(Engine::TypeKeyOf<Hero>().Name));
  // The failed check only logs; both entries stay and can still be filled.
  injector.Bind(&hero);
  injector.Bind(&camera, "MainCamera");
  EXPECT_TRUE(injector.HasResolvedAll());
  EXPECT_EQ(manager.ReadyCount, 1);
}

TEST_F(InjectorTest, CancelledObjectIsNeverWrittenOrTold) {
  Manager manager;
  injector.Inject(&manager);
  // An object that may be destroyed while it waits has to be cancelled first, because a pending
  // entry would let a later bind write to it.
  injector.CancelPending(&manager);
  injector.Bind(&hero);
  injector.Bind(&camera, "MainCamera");
  EXPECT_EQ(manager.GetHero(), nullptr);
  EXPECT_EQ(manager.ReadyCount, 0);
}

TEST_F(InjectorTest, InstantiateInjectsWithoutBinding) {
  injector.Bind(&hero);
  injector.Bind(&camera, "MainCamera");
  auto manager = injector.Instantiate<Manager>();
  EXPECT_EQ(manager->GetHero(), &hero);
  // Both slots are filled and OnReady has run before Instantiate returns.
  EXPECT_EQ(manager->ReadyCount, 1);
  EXPECT_EQ(injector.Get<Manager>(), nullptr);
}
