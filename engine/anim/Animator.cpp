/*
 * Holds an object's float parameters, triggers and clips, and moves one clip at a time. Each
 * Update fires the armed triggers first and then advances the clip, so a clip started by a trigger
 * also gets that frame's time. Triggers are bound to clips by index, so a clip must be added
 * before PlayOnTrigger can bind it.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

void Animator::SetFloat(int id, float value) {
  for (Parameter& p : _floats)
    if (p.Id == id) {
      p.Value = value;
      return;
    }
  _floats.push_back({id, value});
}

float Animator::GetFloat(int id) const {
  for (const Parameter& p : _floats)
    if (p.Id == id) return p.Value;
  return 0.0f;
}

Animator::Trigger* Animator::FindTrigger(int id) {
  for (Trigger& t : _triggers)
    if (t.Id == id) return &t;
  return nullptr;
}

void Animator::SetTrigger(int id) {
  if (Trigger* t = FindTrigger(id))
    t->Set = true;
  else
    _triggers.push_back({id, true});
}

void Animator::ResetTrigger(int id) {
  if (Trigger* t = FindTrigger(id)) t->Set = false;
}

bool Animator::IsTriggerSet(int id) const {
  for (const Trigger& t : _triggers)
    if (t.Id == id) return t.Set;
  return false;
}

void Animator::AddClip(AnimationClip clip) {
  // Replacing in place keeps the index, so trigger bindings and a clip in progress carry on with
  // the new clip.
  const int existing = FindClip(clip.Name());
  if (existing >= 0)
    _clips[static_cast<size_t>(existing)] = std::move(clip);
  else
    _clips.push_back(std::move(clip));
}

int Animator::FindClip(std::string_view name) const {
  for (size_t i = 0; i < _clips.size(); ++i)
    if (_clips[i].Name() == name) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(std::string_view name) {
  const int clip = FindClip(name);
  if (clip < 0) {
    Log::Warning("Animator on {0} has no clip named {1}", GetGameObject().Name(), name);
    return false;
  }
  PlayClip(clip);
  return true;
}

void Animator::PlayClip(int clip) {
  _playing = _last = clip;
  _time = 0.0f;
  _clips[static_cast<size_t>(clip)].Sample(0.0f);
}

void Animator::PlayOnTrigger(std::string_view trigger, std::string_view clip) {
  const int index = FindClip(clip);
  if (index < 0) {
    Log::Warning("Animator on {0} has no clip named {1}", GetGameObject().Name(), clip);
    return;
  }
  _triggerClips.push_back({StringToHash(trigger), index});
}

// Leaves _last and _time alone, so CurrentClip and PlayingTime still answer after a stop.
void Animator::Stop() { _playing = -1; }

bool Animator::IsPlaying(std::string_view name) const {
  return _playing >= 0 && _clips[static_cast<size_t>(_playing)].Name() == name;
}

const AnimationClip* Animator::CurrentClip() const {
  return _last >= 0 ? &_clips[static_cast<size_t>(_last)] : nullptr;
}

void Animator::Update() {
  FireTriggers();
  AdvanceClip((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed);
}

void Animator::FireTriggers() {
  // By index: a listener may set new triggers, which then fire on the next update.
  const size_t n = _triggers.size();
  for (size_t i = 0; i < n; ++i) {
    if (!_triggers[i].Set) continue;
    // Cleared before clips and listeners run, so a listener that sets this same trigger again arms
    // it for the next update.
    _triggers[i].Set = false;
    const int id = _triggers[i].Id;
    for (const TriggerClip& tc : _triggerClips)
      if (tc.Trigger == id) PlayClip(tc.Clip);
    _onTrigger.Raise(id);
  }
}

void Animator::AdvanceClip(float dt) {
  if (_playing < 0) return;
  const AnimationClip& clip = _clips[static_cast<size_t>(_playing)];
  const float length = clip.Length();
  _time += dt;
  // _time keeps growing across loops and is wrapped only for sampling: length 2 at time 5 samples
  // 1. A looping clip of length 0 has nothing to wrap by, so it takes the one-shot path below and
  // ends.
  if (clip.Loop() && length > 0.0f) {
    clip.Sample(std::fmod(_time, length));
    return;
  }
  if (_time < length) return clip.Sample(_time);
  _time = length;
  clip.Sample(length);
  _playing = -1;
}

} // namespace Engine
