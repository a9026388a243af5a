#pragma once
#include "engine/ui/Graphic.h"

#include <string_view>

namespace Engine {

struct Sprite;

/// A filled rectangle: a solid or rounded shape with an optional outline, or a sprite from a
/// registered atlas (tinted by the colour).
class Image : public Graphic {
public:
  // Editor-set.
  float cornerRadius = 0.0f;                  ///< canvas units; shapes only
  float outlineWidth = 0.0f;                  ///< canvas units, inside the edge; shapes only
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f}; ///< tinted like the fill; shapes only
  bool preserveAspect = true;                 ///< sprites keep their shape, centred in the rectangle

  /// By name from the registered atlases; an unknown name draws nothing and says so once.
  void SetSprite(std::string_view spriteName);
  /// Draws this sprite; null draws the shape instead.
  void SetSprite(const Sprite* sprite);
  /// The sprite drawn, or null for a shape.
  const Sprite* GetSprite() const { return _sprite; }

  /// A sprite asks for at least its size in pixels, taken as canvas units.
  void ContributeLayout(LayoutSizes& sizes, float width) override;

protected:
  /// One shape quad, or one sprite quad fitted to the rectangle.
  void PopulateMesh(UiMesh& mesh, const RectTransform& rect) override;

private:
  const Sprite* _sprite = nullptr;
};

} // namespace Engine
