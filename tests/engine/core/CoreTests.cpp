/*
 * Checks the engine core: component callbacks and their order, object and scene lifetime,
 * transforms, templates, time, routines, events and log capture. Recorder components append each
 * callback they get to one global list, and tests step the frame loop and compare that list with
 * the expected sequence. The fixture resets the runtime, empties the list and loads an empty
 * scene, in that order. Event and log tests need none of this and stand alone.
 */
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Shared by every recording component, so entries from several objects appear in the true order of
// their calls.
std::vector<std::string> g_calls;

// Writes "tag.Callback" for each lifecycle call, the tag telling instances apart.
struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Overrides that the scene sees only through a base class, or cannot see at all, still run.
struct UpdatesInBase : Component {
  void Update() override { g_calls.push_back("base.Update"); }
};
struct InheritsUpdate : UpdatesInBase {};
// The override is private here, so it can be reached only through a virtual call on Component.
class PrivateLateUpdate : public Component {
  void LateUpdate() override { g_calls.push_back("private.LateUpdate"); }
};

class CoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    // Cleared after the reset, so callbacks from objects the reset destroys do not leak into this
    // test.
    g_calls.clear();
    SceneManager::Register("A", [](Scene&) {});
    SceneManager::Register("B", [](Scene&) {});
    SceneManager::LoadSceneNow("A");
  }
  void TearDown() override { Runtime::Reset(); }
};
} // namespace

TEST_F(CoreTest, CallbacksRunInTheDocumentedFrameOrder) {
  // Awake and OnEnable run inside AddComponent; Start waits for the first frame and comes before
  // that frame's fixed step.
  GameObject::Create("o")->AddComponent<Recorder>("r");
  FrameLoop::RunFrame(0.02f); // exactly one fixed step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                               "r.LateUpdate"}));
}

TEST_F(CoreTest, OverridesRunWhereverTheyAreDeclared) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<InheritsUpdate>();
  o->AddComponent<PrivateLateUpdate>();
  FrameLoop::RunFrame(0.02f);
  // The second frame shows that each override runs once per frame, in the order the components
  // were added.
  FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"base.Update", "private.LateUpdate", "base.Update", "private.LateUpdate"}));
}

TEST_F(CoreTest, InactiveObjectsAwakeOnFirstActivation) {
  // The last argument creates the object inactive, which holds back Awake as well as OnEnable. No
  // frame runs here, so Start does not appear either.
  GameObject* o = GameObject::Create("o", nullptr, false);
  o->AddComponent<Recorder>("r");
  EXPECT_TRUE(g_calls.empty());
  o->SetActive(true);
  o->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(CoreTest, DestructionIsDeferredAndHandlesReadNullAfterwards) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->GetTransform());
  Handle<Recorder> h = child->AddComponent<Recorder>("c");
  // Destroy only marks the object. The handle to the child's component still reads true until the
  // next frame clears out the parent and its children.
  GameObject::Destroy(parent);
  EXPECT_TRUE(h);
  // Even a frame of zero length carries out pending destruction.
  FrameLoop::RunFrame(0.0f);
  EXPECT_FALSE(h);
  EXPECT_EQ(SceneManager::ActiveScene()->ObjectCount(), 0u);
  EXPECT_EQ(g_calls.back(), "c.OnDestroy");
}

TEST_F(CoreTest, PersistentObjectsSurviveSceneLoads) {
  Handle<GameObject> kept = GameObject::Create("kept");
  Handle<GameObject> dropped = GameObject::Create("dropped");
  GameObject::DontDestroyOnLoad(kept.Get());
  // The switch happens during the next frame, not in this call. Handles are used because they can
  // be asked afterwards whether their object still exists.
  SceneManager::LoadScene("B");
  FrameLoop::RunFrame(0.0f);
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "B");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

// The error comes at the request itself, not in the later frame that would have done the load.
TEST_F(CoreTest, LoadingAnUnknownSceneThrows) { EXPECT_THROW(SceneManager::LoadScene("Nope"), std::runtime_error); }

TEST_F(CoreTest, TransformHierarchyComposesWorldValues) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->GetTransform());
  parent->GetTransform().SetLocalPosition({1, 2, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // Parent position plus scaled local position: 1 + 2 * 1 = 3. Moving the parent to 0 then gives
  // 2, so a world value already read must not go stale.
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 3.0f);
  parent->GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 2.0f);
  // Detaching keeps the world placement: the local scale takes over the parent's 2 and the
  // position stays at 2.
  child->GetTransform().SetParent(nullptr);
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 2.0f);
  EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().x, 2.0f);
}

// Physics and the renderer both follow moves of one transform; a parent's move reaches both.
TEST_F(CoreTest, TransformListenersEachHearMovesOfTheTransformAndItsParents) {
  struct Counter : ITransformListener {
    int Heard = 0;
    void OnTransformChanged(Transform&) override { ++Heard; }
  } a, b, c;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->GetTransform());
  Transform& t = child->GetTransform();
  t.AddListener(&a);
  // Adding the same listener again takes no second place, so b still fits.
  t.AddListener(&a);
  t.AddListener(&b);
  // A transform holds two listeners; a third distinct one is refused with an exception.
  EXPECT_THROW(t.AddListener(&c), std::logic_error);
  t.Position(); // clean: the next move is heard
  parent->GetTransform().SetPosition({1, 0, 0});
  EXPECT_EQ(a.Heard, 1) << "added twice, heard once";
  EXPECT_EQ(b.Heard, 1);
  t.RemoveListener(&a);
  EXPECT_FALSE(t.HasListener(&a));
  t.SetLocalPosition({0, 1, 0});
  EXPECT_EQ(a.Heard, 1);
  EXPECT_EQ(b.Heard, 2);
}

TEST_F(CoreTest, TemplatesBuildInactiveAndCloneActive) {
  const Template& t = Templates::Register("Thing", [](GameObject& root) { root.AddComponent<Recorder>("t"); });
  // Build leaves the object inactive, so none of its callbacks run. Clone activates its copy, and
  // the list then holds that copy's calls alone.
  GameObject* built = t.Build();
  EXPECT_FALSE(built->ActiveSelf());
  EXPECT_TRUE(g_calls.empty());
  GameObject* clone = t.Clone();
  EXPECT_TRUE(clone->ActiveInHierarchy());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  EXPECT_THROW(Templates::Get("Missing"), std::runtime_error);
}

TEST_F(CoreTest, TimeScaleZeroPausesFixedStepsButNotRealTime) {
  GameObject::Create("o")->AddComponent<Recorder>("r");
  Time::SetTimeScale(0.0f);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  Time::SetTimeScale(1.0f);
  // 0.1 s at 0.02 s per step makes 5 fixed steps. A count of 10 would mean the paused frame's time
  // had been saved up and run now.
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 5);
}

TEST_F(CoreTest, RoutinesStepUntilDoneAndEndWithTheirOwner) {
  GameObject* o = GameObject::Create("o");
  Recorder* r = o->AddComponent<Recorder>("r");
  int steps = 0;
  // Returning true ends a routine: this one is called three times in the five frames and then no
  // more.
  Routines::Start(*r, [&] { return ++steps == 3; });
  int forever = 0;
  Routines::Start(*r, [&] {
    ++forever;
    return false;
  });
  for (int i = 0; i < 5; ++i) FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(steps, 3);
  o->SetActive(false);
  // The owner is inactive, so the routine is dropped without another step and the count stays at
  // 5.
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(forever, 5);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST(EventTest, HandlersMayUnsubscribeDuringRaise) {
  Event<int> e;
  std::vector<int> seen;
  // Declared ahead of the handlers, which capture them by reference and read them only during
  // Raise, once Subscribe has filled them in.
  EventToken self = 0, other = 0;
  self = e.Subscribe([&](int v) {
    seen.push_back(v);
    e.Unsubscribe(self);
  });
  e.Subscribe([&](int v) {
    seen.push_back(10 + v);
    // Removes a handler further down the list, which must then be skipped in this same raise. The
    // second raise calls this again with a token already gone, to no effect.
    e.Unsubscribe(other);
  });
  other = e.Subscribe([&](int v) { seen.push_back(100 + v); });
  // A handler added during a raise waits for the next one: the 1000 handler is silent for 1 and
  // gives 1002 for 2, while the one added then waits again.
  e.Subscribe([&](int) { e.Subscribe([&](int v) { seen.push_back(1000 + v); }); });
  e.Raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 11}));
  seen.clear();
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{12, 1002}));
}

// A running handler stays where it is while the handlers it subscribes pile up, and one of
// them can be unsubscribed before it ever runs.
TEST(EventTest, HandlersSubscribedDuringRaiseWaitForTheNext) {
  Event<int> e;
  std::vector<int> seen;
  const std::string label(64, 'x'); // too big for std::function's own storage: lives on the heap
  EventToken doomed = 0;
  e.Subscribe([&, label](int v) {
    // A hundred additions make the event's storage grow while this handler is still running.
    for (int i = 0; i < 100; ++i) e.Subscribe([&seen, i](int) { seen.push_back(i); });
    doomed = e.Subscribe([&](int) { seen.push_back(-1); });
    e.Unsubscribe(doomed);
    // Reads the captured label after that growth; had the handler been moved or freed, its
    // captures would no longer be valid here.
    seen.push_back(static_cast<int>(label.size()) + v);
  });
  EXPECT_FALSE(e.Empty());
  e.Raise(0);
  ASSERT_EQ(seen, std::vector<int>{64});
  seen.clear();
  e.Raise(0);
  // The label's 64 plus the values 0 to 99 from the first raise. The doomed handler's -1 is
  // absent, and the hundred added in this raise wait.
  ASSERT_EQ(seen.size(), 101u);
  EXPECT_EQ(seen[1], 0);
  EXPECT_EQ(seen[100], 99);
  e.Clear();
  EXPECT_TRUE(e.Empty());
}

TEST(EventTest, SteadySubscriptionChurnAllocatesNothing) {
  Event<int> e;
  int calls = 0;
  auto churn = [&] {
    for (int i = 0; i < 40; ++i) {
      const EventToken a = e.Subscribe([&](int) { ++calls; });
      const EventToken b = e.Subscribe([&](int) {
        ++calls;
        e.Subscribe([&](int) { ++calls; });
      });
      e.Raise(i);
      e.Unsubscribe(a);
      e.Unsubscribe(b);
      // Removes the handler that b added during the raise before it can ever run.
      e.Clear();
    }
  };
  // The first round may allocate while the event's storage grows; the second has to reuse it.
  churn();
  TestSupport::AllocationCounter counter;
  churn();
  EXPECT_EQ(counter.Count(), 0u);
  // Two calls per pass, 40 passes, two rounds: 2 * 40 * 2 = 160.
  EXPECT_EQ(calls, 160);
}

TEST(LogTest, CaptureSeesLinesByLevel) {
  LogCapture capture;
  Log::Warning("More than one object of type {0} found", "X");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "type X found"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(CoreTest, StartWaitsForActivationAndRunsOnce) {
  GameObject* o = GameObject::Create("o");
  Recorder* r = o->AddComponent<Recorder>("r");
  // Deactivated before its first frame, so Start stays pending and is not lost.
  o->SetActive(false);
  FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 0);
  // An active object is not enough: a disabled component does not start either.
  r->SetEnabled(false);
  o->SetActive(true);
  FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 0);
  r->SetEnabled(true);
  // Switching off and on again before the frame must not queue Start twice, and the second frame
  // must not repeat it.
  r->SetEnabled(false);
  r->SetEnabled(true);
  FrameLoop::RunFrame(0.02f);
  FrameLoop::RunFrame(0.02f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 1);
}
