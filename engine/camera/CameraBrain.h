#pragma once
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

// Sits on the real camera's object and drives it, in LateUpdate: shows the enabled virtual
// camera of highest priority (the most recently enabled on a tie), blends from the previous
// one when that changes, and writes the result into its own transform and the field-of-view
// sink (the renderer's camera plugs in there).
class CameraBrain : public Component {
public:
  // Editor-set.
  CameraBlend defaultBlend{BlendStyle::EaseInOut, 2.0f};
  std::vector<CustomBlend> customBlends;
  bool ignoreTimeScale = false; // blend and damp on real time

  void SetFieldOfViewSink(std::function<void(float)> sink) { _fieldOfViewSink = std::move(sink); }

  VirtualCamera* ActiveCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blending; }
  // Progress of the running blend, 0..1 (1 when not blending).
  float BlendProgress() const;
  bool IsLive(const VirtualCamera& camera) const;
  const CameraPose& Output() const { return _output; }

  // The blend used from one camera to another: the first match of (from, to), (from, any),
  // (any, to) among customBlends, else defaultBlend.
  const CameraBlend& BlendBetween(std::string_view from, std::string_view to) const;

  // A new camera became the active one: (incoming, outgoing or null).
  Event<VirtualCamera*, VirtualCamera*>& OnCameraActivated() { return _onCameraActivated; }
  // Raised once per activation, when the camera is fully live: at the end of its blend, or in
  // the frame it was cut to.
  Event<VirtualCamera&>& OnBlendComplete() { return _onBlendComplete; }

  static bool IsLiveInAnyBrain(const VirtualCamera& camera);
  // The brain showing camera, else the first enabled brain (null without any).
  static CameraBrain* Find(const VirtualCamera& camera);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  static VirtualCamera* PickCamera();
  void Activate(VirtualCamera* incoming);
  void UpdateOutgoing(float scaledDelta, float unscaledDelta);
  void Blend(float dt);
  void WriteOutput();

  Handle<VirtualCamera> _active;
  Handle<VirtualCamera> _outgoing; // followed live while it stays enabled
  CameraPose _outgoingPose;
  CameraPose _output;
  CameraBlend _blend;
  float _blendTime = 0.0f;
  bool _blending = false;
  bool _hasOutput = false;
  bool _completePending = false;
  std::function<void(float)> _fieldOfViewSink;
  Event<VirtualCamera*, VirtualCamera*> _onCameraActivated;
  Event<VirtualCamera&> _onBlendComplete;
};

} // namespace Engine
