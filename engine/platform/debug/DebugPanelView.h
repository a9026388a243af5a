#pragma once
#include "engine/platform/debug/DebugOption.h"

#include <string>

namespace Engine {

/// Draws the registered options inside an ImGui frame: one collapsible header per category.
/// Drawing only reads; what the user changed is applied after the frame, because a setter or
/// an action may register or unregister options.
class DebugPanelView {
public:
  /// open turns false when the window's close box is pressed. scale: the panel's UI scale (at least
  /// 1), for the window's first size and place.
  void Draw(bool& open, float scale);
  /// Applies the edit of the last Draw, if any, outside the ImGui frame.
  void ApplyEdit();

private:
  void DrawCategory(const std::string& category);
  void DrawOption(const DebugOption& option);
  void DrawNumber(const DebugOption& option, const DebugValue& value);
  void DrawText(const DebugOption& option, DebugValue& value);
  void DrawChoice(const DebugOption& option, int index);
  void Edit(const DebugOption& option, DebugValue value);

  const DebugOption* _edited = nullptr;
  DebugValue _value;
  std::string _text; // reused by every text field
};

} // namespace Engine
