/*
 * Owns the tween pool and drives it from a phase in the frame loop. The factory methods take a
 * tween from the free list, or make one, fill in its fields and return a handle. Update then
 * advances the live tweens and completes or ends them according to the step they report. Ended
 * tweens stay in the active list until Compact moves them to the free list, which waits until no
 * pass is walking that list. The pool belongs to the current Runtime.
 */
#include "engine/anim/Tweens.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace Engine {
namespace {
// Tweens made up front: a busy moment's punches and fades run without allocating.
constexpr size_t PrewarmedTweens = 64;

// All owns the tweens, while Active and Free hold plain pointers to them. These stay valid when
// All grows, because only the unique_ptrs move and not the tweens. Between calls a tween is in
// either Active or Free, not both.
struct Pool {
  Pool() {
    All.reserve(PrewarmedTweens);
    Active.reserve(PrewarmedTweens);
    Free.reserve(PrewarmedTweens);
    for (size_t i = 0; i < PrewarmedTweens; ++i) Free.push_back(All.emplace_back(std::make_unique<Tween>()).get());
  }
  std::vector<std::unique_ptr<Tween>> All;
  std::vector<Tween*> Active;
  std::vector<Tween*> Free;
  // Depth of the passes now walking Active. It is a count and not a flag because a completion
  // callback inside Update may call Kill, which starts a nested pass.
  int Updating = 0;
  bool WarnedUninstalled = false;
};

Pool& GetPool() { return Runtime::Current().Part<Pool>(); }

// Ended tweens go back to the free list only between update passes, so a tween ended by a
// callback is never handed out again while the pass still holds it.
void Compact(Pool& pool) {
  // A nested pass leaves the sweep to the outermost one, whose saved length would no longer fit if
  // entries were removed under it.
  if (pool.Updating > 0) return;
  std::erase_if(pool.Active, [&pool](Tween* t) {
    if (t->Live()) return false;
    pool.Free.push_back(t);
    return true;
  });
}

// Searches the direct children first, then descends into each. The phase is moved from only where
// the anchor is found: std::move in the recursion is just a cast, so after a false result the
// caller still holds the phase intact and can place it elsewhere.
bool InsertAfter(FramePhase& parent, TypeKey anchor, FramePhase&& phase) {
  auto& subs = parent.SubPhases;
  for (size_t i = 0; i < subs.size(); ++i) {
    if (subs[i].Type != anchor) continue;
    subs.insert(subs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(phase));
    return true;
  }
  for (auto& sub : subs)
    if (InsertAfter(sub, anchor, std::move(phase))) return true;
  return false;
}

void WarnIfUninstalled(Pool& pool) {
  if (pool.WarnedUninstalled || Tweens::Installed()) return;
  pool.WarnedUninstalled = true;
  Log::Warning("Tweens are made but not updated: call Engine::Tweens::Install() at start-up");
}
} // namespace

void Tweens::Install() {
  if (Installed()) return;
  FramePhase phase =
      FramePhase::Make<Phases::TweenUpdate>([] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  // In a loop without an Update phase the tweens run as the last phase of the root.
  if (!InsertAfter(FrameLoop::Current(), TypeKeyOf<Phases::Update>(), std::move(phase)))
    FrameLoop::Current().SubPhases.push_back(std::move(phase));
}

bool Tweens::Installed() { return FrameLoop::Current().Find(TypeKeyOf<Phases::TweenUpdate>()) != nullptr; }

// Shared first step of the factories. target is the key that Kill, Complete and IsTweening
// compare, and lifeOwner is the object the tween's life is tied to. The caller sets the fields of
// its kind after this returns.
Tween& Tweens::Take(Tween::Kind kind, const void* target, const Object* lifeOwner, float duration) {
  Pool& pool = GetPool();
  WarnIfUninstalled(pool);
  Tween* tween = nullptr;
  if (!pool.Free.empty()) {
    tween = pool.Free.back();
    pool.Free.pop_back();
  } else {
    tween = pool.All.emplace_back(std::make_unique<Tween>()).get();
  }
  tween->Prepare(kind, target, lifeOwner, duration);
  // This may reallocate Active while a pass is running, which is why Update and Kill walk by index
  // up to a saved length and hold no iterators.
  pool.Active.push_back(tween);
  return *tween;
}

Tween& Tweens::TakeTransform(Tween::Kind kind, Transform& transform, float duration) {
  Tween& t = Take(kind, &transform, &transform.GetGameObject(), duration);
  t._transform = &transform;
  return t;
}

TweenHandle Tweens::Scale(Transform& transform, const glm::vec3& to, float duration) {
  Tween& t = TakeTransform(Tween::Kind::Scale, transform, duration);
  t._to = glm::vec4(to, 0.0f);
  return TweenHandle(&t);
}

TweenHandle Tweens::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
  Tween& t = TakeTransform(Tween::Kind::PunchScale, transform, duration);
  // For a punch _to carries the swing, not an end value, since the scale returns to where it
  // started.
  t._to = glm::vec4(punch, 0.0f);
  t._vibrato = vibrato;
  t._elasticity = elasticity;
  return TweenHandle(&t);
}

TweenHandle Tweens::ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut) {
  Tween& t = TakeTransform(Tween::Kind::ShakeScale, transform, duration);
  t._to = glm::vec4(strength, 0.0f);
  t._vibrato = vibrato;
  t._randomness = randomness;
  t._fadeOut = fadeOut;
  return TweenHandle(&t);
}

TweenHandle Tweens::Color(const Object* target, std::function<glm::vec4()> getter,
                          std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration) {
  Tween& t = Take(Tween::Kind::Color, target, target, duration);
  t._getColor = std::move(getter);
  t._setColor = std::move(setter);
  t._to = to;
  return TweenHandle(&t);
}

TweenHandle Tweens::Float(const Object* target, float from, float to, float duration,
                          std::function<void(float)> setter) {
  Tween& t = Take(Tween::Kind::Float, target, target, duration);
  t._setFloat = std::move(setter);
  t._from = glm::vec4(from, 0.0f, 0.0f, 0.0f);
  t._to = glm::vec4(to, 0.0f, 0.0f, 0.0f);
  // Marks _from as supplied by the caller, unlike the kinds whose start value is read when the
  // tween starts.
  t._fromGiven = true;
  return TweenHandle(&t);
}

TweenHandle Tweens::Vector(const Object* target, const glm::vec3& from, const glm::vec3& to, float duration,
                           std::function<void(const glm::vec3&)> setter) {
  Tween& t = Take(Tween::Kind::Vector, target, target, duration);
  t._setVector = std::move(setter);
  t._from = glm::vec4(from, 0.0f);
  t._to = glm::vec4(to, 0.0f);
  t._fromGiven = true;
  return TweenHandle(&t);
}

// A null target matches nothing, so the result is then 0 and tweens without a key are left
// running; KillAll reaches those too.
int Tweens::Kill(const void* target, bool complete) {
  Pool& pool = GetPool();
  int count = 0;
  ++pool.Updating; // completion callbacks may make new tweens: walk only the ones there now
  const size_t n = pool.Active.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = pool.Active[i];
    if (!t->Live() || !target || t->Target() != target) continue;
    ++count;
    if (complete)
      t->Complete();
    else
      t->End();
  }
  --pool.Updating;
  Compact(pool);
  return count;
}

int Tweens::Complete(const void* target) { return Kill(target, true); }

bool Tweens::IsTweening(const void* target) {
  for (const Tween* t : GetPool().Active)
    if (t->Live() && target && t->Target() == target) return true;
  return false;
}

size_t Tweens::ActiveCount() {
  size_t n = 0;
  // Ended tweens can still be listed until the next Compact, so the size of Active would count too
  // many.
  for (const Tween* t : GetPool().Active) n += t->Live();
  return n;
}

void Tweens::KillAll() {
  Pool& pool = GetPool();
  for (Tween* t : pool.Active)
    if (t->Live()) t->End();
  Compact(pool);
  pool.WarnedUninstalled = false;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
  Pool& pool = GetPool();
  ++pool.Updating;
  const size_t n = pool.Active.size(); // tweens made by callbacks start next frame
  for (size_t i = 0; i < n; ++i) {
    Tween* t = pool.Active[i];
    // A callback run earlier in this pass may have ended this tween.
    if (!t->Live()) continue;
    switch (t->Advance(scaledDelta, unscaledDelta)) {
    case Tween::Step::Running:
      break;
    case Tween::Step::Finished:
      t->Complete();
      break;
    // The owner is gone, so the tween ends without completing and its callback does not run.
    case Tween::Step::Orphaned:
      t->End();
      break;
    }
  }
  --pool.Updating;
  Compact(pool);
}

} // namespace Engine
