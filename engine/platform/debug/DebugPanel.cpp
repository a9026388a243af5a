/*
 * Runs the debug panel's life on top of ImGui: start and stop, opening and closing, input routing
 * and the per-frame drawing. Initialize starts ImGui on the render window and hooks Draw into the
 * frame loop's Render phase. SDL events enter through DebugPanelHandleEvent, which first offers
 * them to the toggle and, while the panel is open, to ImGui. Draw then builds and renders a frame
 * and applies the user's edit afterwards. These steps share one static PanelState, whose Ready
 * flag guards them against running without an ImGui context.
 */
#include "engine/platform/debug/DebugPanel.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/debug/DebugPanelView.h"
#include "engine/platform/debug/detail/DebugPanelEvents.h"
#include "engine/platform/debug/detail/DebugPanelToggle.h"
#include "engine/render/RenderPhases.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderWindow.h"

#include <SDL.h>
#include <algorithm>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

namespace Engine {
namespace {
struct PanelState {
  bool Ready = false;
  bool Open = false;
  float Scale = 1.0f;
  DebugPanelToggle Toggle;
  DebugPanelView View;
};

PanelState& State() {
  static PanelState state;
  return state;
}

// Sizes for fingers: one unit per 160 dots per inch, never smaller than on a desktop.
float UiScale() { return std::max(1.0f, RenderSystem::DisplayDpi() / 160.0f / RenderSystem::DpiScale()); }

bool StartImGui(SDL_Window* window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr; // no imgui.ini in the working folder
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  // Read once, so style, font and first window size agree. At a DpiScale of 1, 320 dots per inch
  // gives 2, while 96 gives 0.6 and is raised to 1.
  State().Scale = UiScale();
  // ScaleAllSizes multiplies the current sizes in place, so it must run once per context.
  ImGui::GetStyle().ScaleAllSizes(State().Scale);
  io.FontGlobalScale = State().Scale;
  const bool platform = ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
  if (platform && ImGui_ImplOpenGL3_Init("#version 330 core")) return true;
  Log::Error("Debug panel: ImGui cannot start on this window; the panel is off");
  // Undoes just what was started; the context goes last because the backend keeps its data in it.
  if (platform) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  return false;
}

// Between frames every window drawn in the last frame is still marked active.
bool OverPanel(float x, float y) {
  for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->Active && !w->Hidden && w->Rect().Contains(ImVec2(x, y))) return true;
  return false;
}

bool FingerOverPanel(const SDL_TouchFingerEvent& finger) {
  int w = 0, h = 0;
  // SDL gives finger positions as fractions of the window: 0.5 on a window 800 wide is 400.
  SDL_GetWindowSize(Detail::RenderWindow(), &w, &h);
  return OverPanel(finger.x * float(w), finger.y * float(h));
}

bool PanelWants(const SDL_Event& event) {
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
  case SDL_MOUSEBUTTONDOWN:
    // Tested by position because WantCaptureMouse is refreshed in NewFrame and may still describe
    // the pointer's earlier place.
    return OverPanel(float(event.button.x), float(event.button.y));
  case SDL_FINGERDOWN:
    return FingerOverPanel(event.tfinger);
  case SDL_MOUSEWHEEL:
    return io.WantCaptureMouse;
  case SDL_KEYDOWN:
    return io.WantCaptureKeyboard;
  case SDL_TEXTINPUT:
    return io.WantTextInput;
  default:
    // Releases and motion are not claimed, so a button pressed before the panel opened can still
    // be seen released elsewhere.
    return false;
  }
}

// Phones show their on-screen keyboard only while a text field of the panel is active.
void SyncScreenKeyboard(bool wanted) {
  if (!SDL_HasScreenKeyboardSupport() || (SDL_IsTextInputActive() == SDL_TRUE) == wanted) return;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void RemovePhase() {
  FramePhase* render = FrameLoop::Current().Find(TypeKeyOf<Phases::Render>());
  if (!render) return;
  std::erase_if(render->SubPhases, [](const FramePhase& p) { return p.Type == TypeKeyOf<Phases::DrawDebugPanel>(); });
}
} // namespace

bool DebugPanel::Initialize() {
  auto& s = State();
  if (s.Ready) return true;
  SDL_Window* window = Detail::RenderWindow();
  if (!window || !StartImGui(window)) return false;
  s.Ready = true;
  InstallPhase();
  return true;
}

void DebugPanel::Shutdown() {
  auto& s = State();
  if (!s.Ready) return;
  // Must come while Ready is still true, or SetOpen would return without giving back the mouse,
  // cursor and keyboard.
  SetOpen(false);
  RemovePhase();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  s.Ready = false;
  s.Toggle.Reset();
  s.View = {};
}

bool DebugPanel::Initialized() { return State().Ready; }
bool DebugPanel::IsOpen() { return State().Open; }

void DebugPanel::SetOpen(bool open) {
  auto& s = State();
  if (!s.Ready || s.Open == open) return;
  s.Open = open;
  if (open) {
    // Keys and text that came while closed never reached ImGui.
    ImGui::GetIO().ClearInputKeys();
    ImGui::GetIO().ClearInputCharacters();
  } else {
    // A drag on the panel may have captured the mouse or changed the cursor.
    SDL_CaptureMouse(SDL_FALSE);
    SDL_SetCursor(SDL_GetDefaultCursor());
    SyncScreenKeyboard(false);
  }
}

bool Detail::DebugPanelHandleEvent(const SDL_Event& event) {
  auto& s = State();
  if (!s.Ready) return false;
  // The toggle sees events while the panel is closed too, as it is what opens it. An event that
  // toggles is used up and does not reach ImGui.
  if (s.Toggle.Observe(event, s.Open && ImGui::GetIO().WantTextInput)) {
    DebugPanel::SetOpen(!s.Open);
    return true;
  }
  if (!s.Open) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  return PanelWants(event);
}

void DebugPanel::InstallPhase() {
  FramePhase* render = FrameLoop::Current().Find(TypeKeyOf<Phases::Render>());
  if (!render) {
    Log::Error("The frame loop has no Render phase; the debug panel is not drawn");
    return;
  }
  if (render->Find(TypeKeyOf<Phases::DrawDebugPanel>())) return;
  auto& subs = render->SubPhases;
  auto present = std::find_if(subs.begin(), subs.end(),
                              [](const FramePhase& p) { return p.Type == TypeKeyOf<Phases::Present>(); });
  // Without a Present phase, present is the end of the list and the panel is drawn last.
  subs.insert(present, FramePhase::Make<Phases::DrawDebugPanel>([] { Draw(); }));
}

void DebugPanel::Draw() {
  auto& s = State();
  if (!s.Ready || !s.Open) return;
  ImGui_ImplOpenGL3_NewFrame();
  // Both backends prepare their frame first: ImGui::NewFrame needs the display size and time that
  // the SDL one sets.
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  bool open = true;
  s.View.Draw(open, s.Scale);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  SyncScreenKeyboard(ImGui::GetIO().WantTextInput);
  // Waits until ImGui has finished the frame, since a setter or action may change the options just
  // drawn.
  s.View.ApplyEdit();
  if (!open) SetOpen(false);
}

} // namespace Engine
