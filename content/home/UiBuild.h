#pragma once
#include "engine/render/Color.h"
#include "engine/ui/UiTypes.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Slider;
class Toggle;
class Transform;
} // namespace Engine

// Small builders for the home scene's templates: each makes a child object with a rectangle
// and the named widget, ready to be placed with the returned rectangle.
namespace Content::UiBuild {

Engine::RectTransform& Node(Engine::Transform& parent, std::string_view name);
Engine::Image& Panel(Engine::Transform& parent, std::string_view name, const Engine::Color& color, float radius = 0.0f);
Engine::Image& Icon(Engine::Transform& parent, std::string_view sprite, const Engine::Color& tint = {1, 1, 1, 1});
Engine::Label& Text(Engine::Transform& parent, std::string_view text, float size, const Engine::Color& color,
                    bool bold = false, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// A rounded button with an outline; content goes under the returned button's object.
Engine::Button& RoundButton(Engine::Transform& parent, std::string_view name, const Engine::Color& color,
                            const Engine::Color& edge, float radius);
// A track, a fill and a round handle.
Engine::Slider& VolumeSlider(Engine::Transform& parent, std::string_view name);
// A pill switch: green with the knob right when on, grey with the knob left when off.
Engine::Toggle& Switch(Engine::Transform& parent, std::string_view name);
// Makes a quad's top and bottom edges take two colours: a vertical gradient.
void VerticalGradient(Engine::Image& image, const Engine::Color& top, const Engine::Color& bottom);

} // namespace Content::UiBuild
