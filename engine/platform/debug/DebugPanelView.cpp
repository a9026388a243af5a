/*
 * Turns the registered options into ImGui widgets and carries back at most one change per frame.
 * Draw walks the categories, and DrawOption picks a widget by kind and feeds it the value fresh
 * from the getter. A widget that changes calls Edit, which stores the option's address and the new
 * value. ApplyEdit must follow in the same frame, while that address still points to a registered
 * option.
 */
#include "engine/platform/debug/DebugPanelView.h"

#include "engine/platform/debug/DebugRegistry.h"
#include "engine/platform/debug/RenderStatsView.h"
#include "engine/render/RenderSystem.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <utility>

namespace Engine {

void DebugPanelView::Draw(bool& open, float scale) {
  // FirstUseEver leaves the window where the user later puts it. At scale 2 it starts at 20, 20
  // and measures 720 by 840.
  ImGui::SetNextWindowPos(ImVec2(10.0f * scale, 10.0f * scale), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(360.0f * scale, 420.0f * scale), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug", &open)) {
    DrawRenderStats(RenderSystem::Stats());
    const auto& categories = DebugRegistry::Categories();
    if (categories.empty()) ImGui::TextDisabled("No debug options registered");
    for (const std::string& category : categories)
      if (ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) DrawCategory(category);
  }
  // ImGui requires End even when Begin returns false for a collapsed window.
  ImGui::End();
}

void DebugPanelView::ApplyEdit() {
  // Cleared before the call, so an edit whose callback throws is not run again.
  const DebugOption* option = std::exchange(_edited, nullptr);
  if (!option) return;
  if (option->IsAction())
    option->Invoke();
  else
    option->Set(_value);
}

void DebugPanelView::DrawCategory(const std::string& category) {
  for (const auto& entry : DebugRegistry::Entries()) {
    // Entry id and option index together keep widgets with equal labels apart. The id stays the
    // same when other sets come and go, so a widget keeps its ImGui state.
    ImGui::PushID(static_cast<int>(entry.Id));
    const auto& options = entry.Options.Options();
    for (size_t i = 0; i < options.size(); ++i) {
      if (options[i].Category() != category) continue;
      ImGui::PushID(static_cast<int>(i));
      DrawOption(options[i]);
      ImGui::PopID();
    }
    ImGui::PopID();
  }
}

void DebugPanelView::DrawOption(const DebugOption& option) {
  if (option.IsAction()) {
    // The false is a filler: ApplyEdit invokes actions without looking at the value.
    if (ImGui::Button(option.Name().c_str())) Edit(option, false);
    return;
  }
  DebugValue value = option.Get();
  ImGui::BeginDisabled(option.ReadOnly());
  switch (option.Kind()) {
  case DebugOptionKind::Bool:
    if (bool on = std::get<bool>(value); ImGui::Checkbox(option.Name().c_str(), &on)) Edit(option, on);
    break;
  case DebugOptionKind::Int:
  case DebugOptionKind::Float:
    DrawNumber(option, value);
    break;
  case DebugOptionKind::String:
    DrawText(option, value);
    break;
  case DebugOptionKind::Choice:
    DrawChoice(option, std::get<int>(value));
    break;
  case DebugOptionKind::Action:
    break;
  }
  ImGui::EndDisabled();
}

void DebugPanelView::DrawNumber(const DebugOption& option, const DebugValue& value) {
  const char* name = option.Name().c_str();
  if (option.Kind() == DebugOptionKind::Float) {
    float v = std::get<float>(value);
    // Ctrl+click lets the user type past the ends of a slider; DebugOption::Set clamps that
    // afterwards.
    if (ImGui::SliderFloat(name, &v, float(option.Min()), float(option.Max()))) Edit(option, v);
    return;
  }
  int v = std::get<int>(value);
  // Typed numbers apply on Enter, so a setter does not see every keystroke.
  const bool changed = option.Bounded() ? ImGui::SliderInt(name, &v, int(option.Min()), int(option.Max()))
                                        : ImGui::InputInt(name, &v, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue);
  if (changed) Edit(option, v);
}

void DebugPanelView::DrawText(const DebugOption& option, DebugValue& value) {
  // Refilled each frame without losing what is being typed, because ImGui keeps its own buffer for
  // the active field. Edit gets a copy, as the next text field overwrites _text.
  _text = std::move(std::get<std::string>(value));
  if (ImGui::InputText(option.Name().c_str(), &_text, ImGuiInputTextFlags_EnterReturnsTrue)) Edit(option, _text);
}

void DebugPanelView::DrawChoice(const DebugOption& option, int index) {
  const auto& choices = option.Choices();
  const bool valid = index >= 0 && index < int(choices.size());
  // An index outside the list shows "?" and selects nothing, yet a valid choice can still be
  // picked. EndCombo may be called only when BeginCombo returned true.
  if (!ImGui::BeginCombo(option.Name().c_str(), valid ? choices[size_t(index)].c_str() : "?")) return;
  for (size_t i = 0; i < choices.size(); ++i)
    if (ImGui::Selectable(choices[i].c_str(), int(i) == index)) Edit(option, int(i));
  ImGui::EndCombo();
}

void DebugPanelView::Edit(const DebugOption& option, DebugValue value) {
  _edited = &option;
  _value = std::move(value);
}

} // namespace Engine
