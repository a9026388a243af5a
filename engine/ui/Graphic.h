#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

class RectTransform;
class ScreenBatch;

/// Something a UI rectangle draws. Each frame the graphic fills its mesh from its rectangle,
/// OnModifyMesh handlers may edit the quads, and the quads go to the screen batch.
class Graphic : public Component {
public:
  // Editor-set.
  Color color{1.0f};         ///< multiplied by Tint() when drawn
  bool raycastTarget = true; ///< hit by pointers; false lets them through to what is below

  /// Mesh modifiers: called with the freshly built quads (pixels) before they are drawn.
  Event<UiMesh&> OnModifyMesh;

  /// A multiplier on color set by buttons and other selectables.
  void SetTint(const Color& tint) { _tint = tint; }
  /// The multiplier a selectable set; white by default.
  const Color& Tint() const { return _tint; }
  /// The colour drawn: color times Tint().
  Color DrawColor() const { return color * _tint; }

  /// The object's rectangle, added when missing.
  RectTransform& Rect() const;
  /// Adds this graphic's own size needs (text, sprite) in canvas units, for layout groups and
  /// fitters; width is the rectangle's width for wrapping text.
  virtual void ContributeLayout(LayoutSizes& sizes, float width) {
    (void)sizes;
    (void)width;
  }

  /// Builds the mesh from the rectangle's last layout and runs the modifiers.
  const UiMesh& BuildMesh(const RectTransform& rect);
  /// Builds the mesh and submits its quads to batch.
  void Draw(ScreenBatch& batch, const RectTransform& rect);

  /// A graphic is drawn while enabled; overrides must call it.
  void OnEnable() override;
  /// Stops drawing; overrides must call it.
  void OnDisable() override;

protected:
  /// Adds the graphic's quads, in pixels, for the rectangle's last layout.
  virtual void PopulateMesh(UiMesh& mesh, const RectTransform& rect) = 0;

private:
  UiMesh _mesh;
  Color _tint{1.0f};
};

/// Draws one quad of a UI mesh; empty and fully transparent quads draw nothing.
void SubmitQuad(ScreenBatch& batch, const UiQuad& quad);

} // namespace Engine
