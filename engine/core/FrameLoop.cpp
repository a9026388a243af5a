/*
 * Builds the default phase tree and runs it once per frame, depth first: a phase's own function,
 * then its sub-phases in order. The tree and the paused flag belong to the current runtime.
 * RunFrame advances the time before walking the tree, so the phases, including the fixed-step
 * count, work with the new frame's times.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
struct Root {};
struct State {
  FramePhase Root = FrameLoop::Default();
  bool Paused = false;
};
State& S() { return Runtime::Current().Part<State>(); }

void RunPhase(FramePhase& p) {
  if (p.Run) p.Run();
  // Asked once, after Run. A result of 3 runs the whole list of sub-phases three times in turn, so
  // scripts and physics alternate step by step; 0 skips them for this frame.
  int times = p.Repeat ? p.Repeat() : 1;
  for (int t = 0; t < times; ++t)
    for (size_t i = 0; i < p.SubPhases.size(); ++i) RunPhase(p.SubPhases[i]);
}
} // namespace

// A result below the root points into its parent's SubPhases vector, so inserting siblings there
// can invalidate it.
FramePhase* FramePhase::Find(TypeKey type) {
  if (Type == type) return this;
  for (auto& sub : SubPhases)
    if (FramePhase* f = sub.Find(type)) return f;
  return nullptr;
}

FramePhase FrameLoop::Default() {
  // Wraps a scene pass in a closure and runs nothing yet, which is why the lambdas below call the
  // result with a trailing ().
  auto forScenes = [](void (Scene::*pass)()) {
    return [pass] { SceneManager::ForEachScene([pass](Scene& s) { (s.*pass)(); }); };
  };
  FramePhase root = FramePhase::Make<Root>();
  root.SubPhases.push_back(FramePhase::Make<Phases::TimeUpdate>());

  FramePhase fixed = FramePhase::Make<Phases::FixedUpdate>();
  fixed.Repeat = [] { return Time::TakeFixedSteps(); };
  fixed.SubPhases.push_back(FramePhase::Make<Phases::FixedScripts>([forScenes] {
    Time::SetInFixedStep(true);
    forScenes (&Scene::RunStarts)();
    forScenes (&Scene::RunFixedUpdate)();
  }));
  fixed.SubPhases.push_back(FramePhase::Make<Phases::PhysicsStep>());
  // Closing sub-phase: leaves fixed-step mode whatever physics inserted before it.
  struct FixedEnd {};
  fixed.SubPhases.push_back(FramePhase::Make<FixedEnd>([] { Time::SetInFixedStep(false); }));
  root.SubPhases.push_back(std::move(fixed));

  root.SubPhases.push_back(FramePhase::Make<Phases::PreUpdate>());
  root.SubPhases.push_back(FramePhase::Make<Phases::Update>([forScenes] {
    forScenes (&Scene::RunStarts)();
    forScenes (&Scene::RunUpdate)();
  }));
  root.SubPhases.push_back(FramePhase::Make<Phases::Routines>([] { Routines::RunAll(); }));
  root.SubPhases.push_back(FramePhase::Make<Phases::PreLateUpdate>(forScenes(&Scene::RunLateUpdate)));
  root.SubPhases.push_back(FramePhase::Make<Phases::Render>());
  root.SubPhases.push_back(FramePhase::Make<Phases::PostLateUpdate>([forScenes] {
    forScenes (&Scene::FlushDestroyed)();
    SceneManager::ProcessPendingLoad();
  }));
  return root;
}

FramePhase& FrameLoop::Current() { return S().Root; }

void FrameLoop::Set(FramePhase root) { S().Root = std::move(root); }

void FrameLoop::RunFrame(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  RunPhase(Current());
}

void FrameLoop::SetApplicationPaused(bool paused) {
  if (S().Paused == paused) return;
  // Stored before the broadcast, so a callback that asks ApplicationPaused sees the new value and
  // one that repeats the same request returns early.
  S().Paused = paused;
  SceneManager::ForEachScene([paused](Scene& s) { s.BroadcastApplicationPause(paused); });
}

bool FrameLoop::ApplicationPaused() { return S().Paused; }

} // namespace Engine
