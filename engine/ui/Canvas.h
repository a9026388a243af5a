#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <glm/vec2.hpp>

namespace Engine {

class ScreenBatch;
class RectTransform;
class IUiPointerTarget;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a reference resolution maps to a screen of another shape: blend between matching the
// width and the height, or expand (the reference area always fits) or shrink (always covers).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// The root of a UI hierarchy: its rectangle covers the screen in canvas units, and it scales
// those units to pixels. Canvases draw over the 3D view in increasing sortingOrder; a camera
// canvas keeps its camera and plane distance for code that asks, and draws like an overlay.
// A canvas nested in another is an ordinary part of its parent's hierarchy.
class Canvas : public Component {
public:
  // Editor-set.
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f; // 0 width, 1 height
  float scaleFactor = 1.0f;        // ConstantPixelSize only

  // Pixels per canvas unit for a screen of this size.
  float ComputeScaleFactor(glm::vec2 screen) const;
  // As of the last layout; a nested canvas reports its root canvas's.
  float ScaleFactor() const { return RootCanvas()._scale; }
  glm::vec2 Size() const { return RootCanvas()._size; }
  const Canvas& RootCanvas() const;
  RectTransform& Root();
  // A canvas inside another canvas's hierarchy is laid out, drawn and hit as part of it.
  bool IsNested() const;

  // One frame's passes (the UI system runs them).
  void Layout(glm::vec2 screen);
  void Draw(ScreenBatch& batch);
  // The pointer target under a screen point, topmost first; null when the topmost graphic
  // there belongs to nothing that takes pointers, or when nothing is hit.
  IUiPointerTarget* Raycast(glm::vec2 screenPoint, bool& hitGraphic) const;

  void OnEnable() override;
  void OnDisable() override;

private:
  float _scale = 1.0f;
  glm::vec2 _size{0.0f};
};

} // namespace Engine
