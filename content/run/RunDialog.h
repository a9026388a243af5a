#pragma once
#include "engine/render/Color.h"
#include "engine/ui/UiTypes.h"

#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Label;
class Transform;
} // namespace Engine

// The parts the run's menus are made of (end screens, pause menu, how to play): a dimmed
// backdrop that keeps taps from the paused game, a panel that stacks its rows and sizes itself,
// and rows of text and wide buttons. Canvas units of the run's 800-unit square.
namespace Content::RunDialog {

// The backdrop and the panel, centred; rows added under the returned panel stack top down,
// padding kept free inside its edges.
Engine::Transform& Panel(Engine::GameObject& root, float width, Engine::Padding padding = {32, 32, 30, 32});
// A row of text as tall as height; wraps at the panel's width.
Engine::Label& Row(Engine::Transform& panel, std::string_view text, float size, const Engine::Color& color,
                   float height, bool bold = false);
// A wide button with an icon and a caption, at least 96 units (well over 48 pixels) tall.
Engine::Button& WideButton(Engine::Transform& parent, std::string_view name, std::string_view icon,
                           std::string_view caption, const Engine::Color& face, const Engine::Color& edge);
// A row holding buttons side by side, sharing its width.
Engine::Transform& ButtonRow(Engine::Transform& panel);

} // namespace Content::RunDialog
