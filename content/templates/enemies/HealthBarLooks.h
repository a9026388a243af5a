#pragma once
#include "engine/render/Color.h"

namespace Engine {
class Label;
class Slider;
class Transform;
} // namespace Engine

namespace Content {

// A health slider that only shows: a dark track with a coloured fill inset by a border, under
// parent and stretched over it; nothing in it takes a pointer.
Engine::Slider& AddHealthSlider(Engine::Transform& parent, const Engine::Color& fill, float radius);

} // namespace Content
