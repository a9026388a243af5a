/*
 * Chooses the virtual camera to show and moves the real one to its pose. Each LateUpdate picks a
 * camera, calls Activate if the choice changed, updates the active camera's state, mixes it with
 * the outgoing pose while a blend runs, and then writes the result. _output holds the last pose
 * written and is also where the next blend starts. Enabled brains list themselves in g_brains,
 * which the static lookups search.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
std::vector<CameraBrain*> g_brains;

bool Matches(const std::string& pattern, std::string_view name) {
  return pattern == CustomBlend::AnyCamera || pattern == name;
}
} // namespace

float CameraBrain::BlendProgress() const {
  if (!_blending || _blend.Time <= 0.0f) return 1.0f;
  return std::min(_blendTime / _blend.Time, 1.0f);
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
  return _active.Get() == &camera || (_blending && _outgoing.Get() == &camera);
}

// Each pass over the list accepts looser matches than an exact pair, so a specific entry wins
// wherever it stands; list order only decides within a pass. From A to B, an (A, any) entry beats
// an (any, B) entry listed before it.
const CameraBlend& CameraBrain::BlendBetween(std::string_view from, std::string_view to) const {
  for (const CustomBlend& b : customBlends)
    if (b.From == from && b.To == to) return b.Blend;
  for (const CustomBlend& b : customBlends)
    if (b.From == from && Matches(b.To, to)) return b.Blend;
  for (const CustomBlend& b : customBlends)
    if (Matches(b.From, from) && b.To == to) return b.Blend;
  for (const CustomBlend& b : customBlends)
    if (Matches(b.From, from) && Matches(b.To, to)) return b.Blend;
  return defaultBlend;
}

bool CameraBrain::IsLiveInAnyBrain(const VirtualCamera& camera) {
  for (const CameraBrain* brain : g_brains)
    if (brain->IsLive(camera)) return true;
  return false;
}

CameraBrain* CameraBrain::Find(const VirtualCamera& camera) {
  for (CameraBrain* brain : g_brains)
    if (brain->IsLive(camera)) return brain;
  return g_brains.empty() ? nullptr : g_brains.front();
}

void CameraBrain::OnEnable() { g_brains.push_back(this); }

void CameraBrain::OnDisable() { std::erase(g_brains, this); }

VirtualCamera* CameraBrain::PickCamera() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* cam : VirtualCamera::Enabled()) {
    if (!cam->IsActiveAndEnabled()) continue;
    if (!best || cam->priority > best->priority ||
        (cam->priority == best->priority && cam->ActivationOrder() > best->ActivationOrder()))
      best = cam;
  }
  return best;
}

void CameraBrain::LateUpdate() {
  const float scaled = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  VirtualCamera* best = PickCamera();
  if (best != _active.Get()) Activate(best);
  // Read again, since Activate may have replaced it. With no camera left, the transform keeps its
  // last pose.
  VirtualCamera* active = _active.Get();
  if (!active) return;
  // Must come before Blend, which reads the active camera's state.
  active->UpdateState(scaled, unscaled);
  if (_blending) {
    UpdateOutgoing(scaled, unscaled);
    Blend(scaled);
  } else {
    _output = active->State();
  }
  _hasOutput = true;
  WriteOutput();
  // Checked after WriteOutput, so listeners find the final pose already in the transform. Blend
  // clears _blending in the frame it finishes, so the event is raised in that same frame.
  if (_completePending && !_blending) {
    _completePending = false;
    _onBlendComplete.Raise(*active);
  }
}

void CameraBrain::Activate(VirtualCamera* incoming) {
  VirtualCamera* outgoing = _active.Get();
  _active = incoming;
  _completePending = incoming != nullptr;
  _blend = incoming && outgoing ? BlendBetween(outgoing->GetGameObject().Name(), incoming->GetGameObject().Name())
                                : CameraBlend{BlendStyle::Cut, 0.0f};
  // An interrupted blend starts the new one from the mixed pose on screen, frozen.
  const bool wasBlending = _blending;
  // Without an earlier output there is no pose to blend from, so the first camera is cut to.
  _blending = incoming && _hasOutput && !_blend.IsCut();
  _blendTime = 0.0f;
  _outgoingPose = _output;
  // Only a fresh blend follows the outgoing camera live. If A to B is interrupted by C, this stays
  // null and _outgoingPose keeps the mix of A and B.
  _outgoing = _blending && !wasBlending ? outgoing : nullptr;
  _onCameraActivated.Raise(incoming, outgoing);
}

void CameraBrain::UpdateOutgoing(float scaledDelta, float unscaledDelta) {
  VirtualCamera* outgoing = _outgoing.Get();
  // A camera switched off mid-blend holds the last pose it had.
  if (!outgoing || !outgoing->IsActiveAndEnabled()) return;
  outgoing->UpdateState(scaledDelta, unscaledDelta);
  _outgoingPose = outgoing->State();
}

void CameraBrain::Blend(float dt) {
  // A 2 second blend is at t = 0.25 after 0.5 seconds; at time scale 0 it stands still unless
  // ignoreTimeScale is set.
  _blendTime += dt;
  const float t = BlendProgress();
  _output = CameraPose::Lerp(_outgoingPose, _active->State(), _blend.Weight(t));
  if (t < 1.0f) return;
  _blending = false;
  _outgoing = nullptr;
  // Replaces the mixed pose with the camera's own, so no interpolation rounding is left at the
  // end.
  _output = _active->State();
}

void CameraBrain::WriteOutput() {
  GetTransform().SetPositionAndRotation(_output.Position, _output.Rotation);
  if (_fieldOfViewSink) _fieldOfViewSink(_output.FieldOfView);
}

} // namespace Engine
