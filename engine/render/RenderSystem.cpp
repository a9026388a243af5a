/*
 * Opens and closes the window and its OpenGL context, and keeps the shared State in line with
 * them. Initialize begins with Shutdown, so it can be called again with other settings. It then
 * installs the render phases and, unless headless, opens the window, sets up GL and reads the real
 * sizes. After that the frame loop drives the drawing through the phases, or a caller does it with
 * RenderFrame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/GpuResource.h"
#include "engine/render/RenderPhases.h"
#include "engine/render/detail/RenderState.h"
#include "engine/render/detail/RenderWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace Engine {
namespace {
using Detail::State;

// w and h are the drawable size in pixels, pw and ph the window size in SDL's window units. On a
// high-DPI display a window 1280 wide with a drawable 2560 wide gives a DpiScale of 2.
void RefreshSizes() {
  auto& s = State();
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GL_GetDrawableSize(s.Window, &w, &h);
  SDL_GetWindowSize(s.Window, &pw, &ph);
  // At least 1 each way, so code dividing by the size never meets zero.
  s.Drawable = {std::max(w, 1), std::max(h, 1)};
  s.DpiScale = pw > 0 ? float(w) / float(pw) : 1.0f;
  float ddpi = 0.0f;
  // Falls back to 96 when SDL cannot tell the density or reports zero.
  s.DisplayDpi = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s.Window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f
                     ? ddpi
                     : 96.0f;
}

bool Fail(const char* what) {
  // Logged before Shutdown, whose own SDL calls could replace the error text.
  Log::Error("{0}: {1}", what, SDL_GetError());
  RenderSystem::Shutdown();
  return false;
}

bool OpenWindow(const RenderSettings& settings) {
  auto& s = State();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot start SDL video: {0}", SDL_GetError());
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  s.Window = SDL_CreateWindow(settings.Title.c_str(), settings.X.value_or(SDL_WINDOWPOS_CENTERED),
                              settings.Y.value_or(SDL_WINDOWPOS_CENTERED), settings.Width, settings.Height, flags);
  if (!s.Window) return Fail("Cannot open the window");
  s.Context = SDL_GL_CreateContext(s.Window);
  if (!s.Context) return Fail("Cannot create an OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(s.Window, s.Context);
  // epoxy gives the version as ten times major plus minor, so 33 means 3.3.
  if (epoxy_gl_version() < 33) {
    // Fail prints SDL's error text, so the reason is stored there first.
    SDL_SetError("OpenGL %d.%d found, 3.3 needed", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
    return Fail("Cannot render");
  }
  // Adaptive vsync where the driver has it, else plain vsync.
  if (settings.VSync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!settings.VSync) SDL_GL_SetSwapInterval(0);
  return true;
}

// Needs the new context to be current, which OpenWindow has seen to.
void SetUpGl() {
  glFrontFace(GL_CW); // the world is left-handed; see Mesh.h
  glDepthFunc(GL_LEQUAL);
  GpuResource::SetContextAlive(true);
  State().Gl.Invalidate();
  Log::Info("Renderer: {0}, OpenGL {1}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}
} // namespace

bool RenderSystem::Initialize(const RenderSettings& settings) {
  Shutdown();
  if (settings.Width <= 0 || settings.Height <= 0) {
    Log::Error("The screen needs a positive size, got {0}x{1}", settings.Width, settings.Height);
    return false;
  }
  auto& s = State();
  s.Settings = settings;
  // The requested size stands in until RefreshSizes measures the real one; in headless mode it
  // remains the reported size.
  s.Drawable = {settings.Width, settings.Height};
  InstallPhases();
  if (settings.Headless) return true;
  if (!OpenWindow(settings)) return false;
  SetUpGl();
  RefreshSizes();
  // Turned on only here, so a headless run leaves the recording off that Shutdown switched off.
  s.Screen.SetRecording(true);
  return true;
}

void RenderSystem::Shutdown() {
  auto& s = State();
  if (s.Context) {
    // Releasing GL objects acts on the current context, so this one is made current first and
    // deleted only after everything in it is released.
    SDL_GL_MakeCurrent(s.Window, s.Context);
    GpuResource::ReleaseAll();
    s.MeshDraw.Release();
    s.SpriteDraw.Release();
    s.ScreenDraw.Release();
    s.Target.Release();
    s.Frame.Release();
    SDL_GL_DeleteContext(s.Context);
  }
  GpuResource::SetContextAlive(false);
  if (s.Window) {
    SDL_DestroyWindow(s.Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  s.Window = nullptr;
  s.Context = nullptr;
  s.Settings = {};
  // Settings has just been reset, so this restores the default 1280 by 720.
  s.Drawable = {s.Settings.Width, s.Settings.Height};
  s.DpiScale = 1.0f;
  s.DisplayDpi = 96.0f;
  s.Screen.Clear();
  s.Screen.SetRecording(false);
  s.Current = s.Last = {};
  s.Frames = 0;
  s.FrameDrawn = false;
  s.Drawing = false;
}

void Detail::RenderHandleEvent(const SDL_Event& event) {
  if (!State().Window || event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
  case SDL_WINDOWEVENT_SIZE_CHANGED:
  case SDL_WINDOWEVENT_RESIZED:
  case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    RefreshSizes();
    break;
  default:
    break;
  }
}

bool RenderSystem::IsHeadless() { return !State().HasWindow(); }
SDL_Window* Detail::RenderWindow() { return State().Window; }
glm::ivec2 RenderSystem::ScreenSize() { return State().Drawable; }
float RenderSystem::DpiScale() { return State().DpiScale; }
float RenderSystem::DisplayDpi() { return State().DisplayDpi; }
ScreenBatch& RenderSystem::Screen() { return State().Screen; }
// Returns the last presented frame, not the one still being counted.
const RenderStats& RenderSystem::Stats() { return State().Last; }

void RenderSystem::InstallPhases() {
  // A missing Render phase is only logged: Initialize carries on, and RenderFrame can still draw.
  FramePhase* render = FrameLoop::Current().Find(TypeKeyOf<Phases::Render>());
  if (!render) {
    Log::Error("The frame loop has no Render phase; nothing will be drawn");
    return;
  }
  // The three phases are added together, so finding the first means all were installed. This keeps
  // a repeated Initialize from drawing each frame twice.
  if (render->Find(TypeKeyOf<Phases::DrawWorld>())) return;
  render->SubPhases.push_back(FramePhase::Make<Phases::DrawWorld>([] { DrawWorld(); }));
  render->SubPhases.push_back(FramePhase::Make<Phases::DrawScreen>([] { DrawScreen(); }));
  render->SubPhases.push_back(FramePhase::Make<Phases::Present>([] { Present(); }));
}

// Runs the same steps as the installed phases, in the same order, for callers that draw without
// the frame loop.
void RenderSystem::RenderFrame() {
  DrawWorld();
  DrawScreen();
  Present();
}

} // namespace Engine
