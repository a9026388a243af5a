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

/// Sits on the real camera's object and drives it, in LateUpdate: shows the enabled virtual
/// camera of highest priority (the most recently enabled on a tie), blends from the previous
/// one when that changes, and writes the result into its own transform and the field-of-view
/// sink (the renderer's camera plugs in there).
class CameraBrain : public Component {
public:
  // Editor-set.
  CameraBlend defaultBlend{BlendStyle::EaseInOut, 2.0f}; ///< used where no custom blend matches
  std::vector<CustomBlend> customBlends;                 ///< per pair of camera names; see BlendBetween
  bool ignoreTimeScale = false;                          ///< blend and damp on real time

  /// Receives the shown vertical field of view in degrees every LateUpdate.
  void SetFieldOfViewSink(std::function<void(float)> sink) { _fieldOfViewSink = std::move(sink); }

  /// The camera shown, or blended to; null when no virtual camera is enabled.
  VirtualCamera* ActiveCamera() const { return _active.Get(); }
  /// True while a blend from the previous camera runs.
  bool IsBlending() const { return _blending; }
  /// Progress of the running blend, 0..1 (1 when not blending).
  float BlendProgress() const;
  /// True when this brain shows camera, alone or as the outgoing side of a blend.
  bool IsLive(const VirtualCamera& camera) const;
  /// The pose written last, blend and noise included.
  const CameraPose& Output() const { return _output; }

  /// The blend used from one camera to another: the first match of (from, to), (from, any),
  /// (any, to), (any, any) among customBlends, else defaultBlend.
  const CameraBlend& BlendBetween(std::string_view from, std::string_view to) const;

  /// A new camera became the active one: (incoming, outgoing or null).
  Event<VirtualCamera*, VirtualCamera*>& OnCameraActivated() { return _onCameraActivated; }
  /// Raised once per activation, when the camera is fully live: at the end of its blend, or in
  /// the frame it was cut to.
  Event<VirtualCamera&>& OnBlendComplete() { return _onBlendComplete; }

  /// True when any enabled brain shows camera.
  static bool IsLiveInAnyBrain(const VirtualCamera& camera);
  /// The brain showing camera, else the first enabled brain (null without any).
  static CameraBrain* Find(const VirtualCamera& camera);

  /// Joins the enabled brains.
  void OnEnable() override;
  /// Leaves the enabled brains.
  void OnDisable() override;
  /// Picks the camera, advances its blend and writes the pose and field of view.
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
