#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <glm/vec2.hpp>

namespace Engine {

class ScreenBatch;
class RectTransform;
class IUiPointerTarget;

/// Where a canvas belongs; both draw over the 3D view.
enum class CanvasRenderMode {
  ScreenSpaceOverlay, ///< over everything, no camera
  ScreenSpaceCamera   ///< keeps worldCamera and planeDistance for code that asks
};
/// How canvas units map to pixels.
enum class CanvasScaleMode {
  ConstantPixelSize,  ///< a fixed scaleFactor
  ScaleWithScreenSize ///< referenceResolution mapped to the screen by screenMatchMode
};
/// How a reference resolution maps to a screen of another shape: blend between matching the
/// width and the height, or expand (the reference area always fits) or shrink (always covers).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The root of a UI hierarchy: its rectangle covers the screen in canvas units, and it scales
/// those units to pixels. Canvases draw over the 3D view in increasing sortingOrder; a camera
/// canvas keeps its camera and plane distance for code that asks, and draws like an overlay.
/// A canvas nested in another is an ordinary part of its parent's hierarchy.
class Canvas : public Component {
public:
  // Editor-set.
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay; ///< both modes draw as an overlay
  Handle<Camera> worldCamera;                                         ///< ScreenSpaceCamera's camera
  float planeDistance = 100.0f; ///< metres in front of worldCamera (ScreenSpaceCamera)
  int sortingOrder = 0;         ///< canvases draw in increasing order; the highest is hit first
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize; ///< how canvas units map to pixels
  glm::vec2 referenceResolution{1280.0f, 720.0f}; ///< canvas units that map to the screen (ScaleWithScreenSize)
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight; ///< fits the reference to other shapes
  float matchWidthOrHeight = 0.5f; ///< 0 width, 1 height, blended in log space (MatchWidthOrHeight)
  float scaleFactor = 1.0f;        ///< pixels per canvas unit (ConstantPixelSize only)

  /// Pixels per canvas unit for a screen of this size in pixels.
  float ComputeScaleFactor(glm::vec2 screen) const;
  /// Pixels per canvas unit as of the last layout; a nested canvas reports its root canvas's.
  float ScaleFactor() const { return RootCanvas()._scale; }
  /// The screen in canvas units as of the last layout; a nested canvas reports its root canvas's.
  glm::vec2 Size() const { return RootCanvas()._size; }
  /// The outermost canvas above this one, or this one when it is not nested.
  const Canvas& RootCanvas() const;
  /// The canvas object's rectangle, added when missing.
  RectTransform& Root();
  /// A canvas inside another canvas's hierarchy is laid out, drawn and hit as part of it.
  bool IsNested() const;

  /// Lays out the hierarchy for a screen of this size in pixels (the UI system runs it each frame).
  void Layout(glm::vec2 screen);
  /// Draws the hierarchy, parents before children (the UI system runs it each frame).
  void Draw(ScreenBatch& batch);
  /// The pointer target under a screen point in pixels, topmost first; null when the topmost graphic
  /// there belongs to nothing that takes pointers, or when nothing is hit. hitGraphic says which.
  IUiPointerTarget* Raycast(glm::vec2 screenPoint, bool& hitGraphic) const;

  /// Registers with the UI system.
  void OnEnable() override;
  /// Unregisters from the UI system.
  void OnDisable() override;

private:
  float _scale = 1.0f;
  glm::vec2 _size{0.0f};
};

} // namespace Engine
