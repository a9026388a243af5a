/*
 * Checks a pool that hands out clones of templates and takes them back for reuse, either as game
 * objects or as one of their components. The fixture resets the engine and registers three
 * templates for each test, two with a Marker and one without. The tests then follow clones through
 * Get, Put and Clear, and also through the loss of their scene.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "lib/toolbox/TemplatePool.h"

#include <gtest/gtest.h>

using namespace Kiv::Toolbox;
using Engine::GameObject;

namespace {
// Counts activations, which shows whether a reused clone was really switched off and on again.
struct Marker : Engine::Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class TemplatePoolTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    _a = &Engine::Templates::Register("A", [](GameObject& root) { root.AddComponent<Marker>(); });
    _b = &Engine::Templates::Register("B", [](GameObject& root) { root.AddComponent<Marker>(); });
    // Has no Marker, so a pool of Marker components cannot serve it.
    _bare = &Engine::Templates::Register("Bare", [](GameObject&) {});
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  const Engine::Template* _a = nullptr;
  const Engine::Template* _b = nullptr;
  const Engine::Template* _bare = nullptr;
};
} // namespace

TEST_F(TemplatePoolTest, PutThenGetReturnsTheSameCloneActiveAgain) {
  TemplatePool<GameObject> pool;
  GameObject* first = pool.Get(*_a);
  EXPECT_TRUE(first->ActiveSelf());
  pool.Put(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool.ActiveCount(), 0u);

  GameObject* again = pool.Get(*_a);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  // One enable comes from the first Get and the second from the Get after Put had deactivated the
  // clone.
  EXPECT_EQ(again->GetComponent<Marker>()->enables, 2);
}

TEST_F(TemplatePoolTest, EachTemplateHasItsOwnPool) {
  TemplatePool<Marker> pool;
  Marker* a = pool.Get(*_a);
  pool.Put(a);
  // a is free at this point but belongs to template A, so the request for B has to make a new
  // clone.
  Marker* b = pool.Get(*_b);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->GetGameObject().Name(), "B");
  EXPECT_EQ(pool.TemplateCount(), 2u);
  EXPECT_EQ(pool.Get(*_a), a);
}

TEST_F(TemplatePoolTest, PuttingAForeignOrPutInstanceIsAnErrorAndPoolsNothing) {
  TemplatePool<GameObject> pool;
  GameObject* stranger = GameObject::Create("stranger");
  GameObject* clone = pool.Get(*_a);
  pool.Put(clone);

  Engine::LogCapture log;
  // Each of these two calls logs one error: the stranger never came from the pool, and the clone
  // is already back in it.
  pool.Put(stranger);
  pool.Put(clone);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_FALSE(stranger->ActiveSelf()); // deactivated before the lookup
  EXPECT_EQ(pool.Get(*_a), clone);
  EXPECT_NE(pool.Get(*_a), clone); // clone was on the free stack once only
}

TEST_F(TemplatePoolTest, AComponentPoolNeedsTheComponentOnTheTemplate) {
  TemplatePool<Marker> pool;
  EXPECT_THROW(pool.Get(*_bare), std::invalid_argument);
}

TEST_F(TemplatePoolTest, ClearDestroysEveryCloneAndForgetsTemplates) {
  TemplatePool<GameObject> pool;
  // Handles turn false once their object is destroyed, so they can be tested after Clear, when raw
  // pointers would dangle. One clone stays in use and the other is put back, to cover both states.
  Engine::Handle<GameObject> out(pool.Get(*_a));
  Engine::Handle<GameObject> free(pool.Get(*_b));
  pool.Put(free.Get());
  pool.Clear();
  // Destruction is checked only after a frame has run.
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_FALSE(out);
  EXPECT_FALSE(free);
  EXPECT_EQ(pool.TemplateCount(), 0u);
  EXPECT_EQ(pool.ActiveCount(), 0u);
}

TEST_F(TemplatePoolTest, ClonesThatDiedWithTheirSceneAreNotHandedOutAgain) {
  TemplatePool<GameObject> pool;
  GameObject* out = pool.Get(*_a);
  // The first clone is still in use, so this Get makes a second one, which goes straight back. The
  // pool now tracks one clone in use and one free when the scene goes away.
  pool.Put(pool.Get(*_a));
  Engine::SceneManager::LoadSceneNow("S"); // destroys both clones behind the pool's back
  (void)out;

  GameObject* fresh = pool.Get(*_a);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_EQ(fresh->GetScene(), Engine::SceneManager::ActiveScene());
  pool.Put(fresh);
  pool.Clear(); // must not touch the dead ones
}
