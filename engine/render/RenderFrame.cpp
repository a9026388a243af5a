/*
 * Draws and presents one frame in three steps that run in order: DrawWorld, DrawScreen, Present.
 * DrawWorld sets Drawing once a target is bound, and DrawScreen draws only if it is set. The steps
 * add their costs to State().Current, which Present publishes as Last.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderState.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <epoxy/gl.h>

namespace Engine {
namespace {
using Detail::CameraView;
using Detail::State;
using Clock = std::chrono::steady_clock;

// Adds the CPU time since start to the frame's submission cost.
void AddSubmitTime(Clock::time_point start) {
  State().Current.SubmitMicroseconds += std::chrono::duration<float, std::micro>(Clock::now() - start).count();
}

void ClearView(const Camera& camera, const Rect& pixels) {
  if (camera.clearFlags == CameraClearFlags::Nothing) return;
  auto& s = State();
  // glClear ignores the viewport but obeys the scissor, which keeps the clear inside this camera's
  // rectangle.
  s.Gl.Scissor(true);
  glScissor(int(pixels.X), int(pixels.Y), int(pixels.Width), int(pixels.Height));
  // glClear leaves the depth buffer untouched while depth writes are off.
  s.Gl.DepthWrite(true);
  GLbitfield bits = GL_DEPTH_BUFFER_BIT;
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(bits);
  s.Gl.Scissor(false);
}

void DrawCamera(const Camera& camera) {
  auto& s = State();
  const CameraView view = CameraView::From(camera, ++s.CameraStamp);
  const Rect& px = view.Pixels;
  // A camera with no visible area is skipped and not counted in the stats.
  if (px.Empty()) return;
  glViewport(int(px.X), int(px.Y), int(px.Width), int(px.Height));
  ClearView(camera, px);
  s.Frame.Upload(view);
  s.Meshes.Build(view, Detail::MeshRenderers());
  s.MeshDraw.Upload(s.Meshes);
  s.MeshDraw.Draw(s.Meshes, false, s.Gl, s.Current);
  s.MeshDraw.Draw(s.Meshes, true, s.Gl, s.Current);
  s.SpriteDraw.Draw(view, s.Gl, s.Current);
  s.Current.Culled += s.Meshes.Culled();
  ++s.Current.Cameras;
}
} // namespace

void RenderSystem::DrawWorld() {
  auto& s = State();
  // Reset first, so that an early return below also keeps DrawScreen from drawing.
  s.Drawing = false;
  if (!s.HasWindow()) return;
  const Clock::time_point start = Clock::now();
  if (s.KeepsFrames()) {
    if (!s.Target.Begin(s.Drawable)) return;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  s.Drawing = true;
  // Other code (the debug panel) may have drawn with GL since the last frame.
  s.Gl.Invalidate();
  glViewport(0, 0, s.Drawable.x, s.Drawable.y);
  s.Gl.DepthWrite(true);
  // Parts of the window that no camera covers stay black.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Sorts a copy, leaving the camera list in its own order. Lower depth draws first, so higher
  // depth ends up on top; the order among equal depths is unspecified.
  s.Cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
  std::sort(s.Cameras.begin(), s.Cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : s.Cameras) DrawCamera(*c);
  AddSubmitTime(start);
}

void RenderSystem::DrawScreen() {
  auto& s = State();
  if (s.Drawing) {
    const Clock::time_point start = Clock::now();
    glViewport(0, 0, s.Drawable.x, s.Drawable.y);
    s.ScreenDraw.Draw(s.Screen, s.Drawable, s.Gl, s.Current);
    AddSubmitTime(start);
  }
  // Cleared even when nothing was drawn, or submissions would pile up from frame to frame.
  s.Screen.Clear();
}

void RenderSystem::Present() {
  auto& s = State();
  if (!s.HasWindow()) return;
  if (s.KeepsFrames()) s.Target.BlitToWindow();
  SDL_GL_SwapWindow(s.Window);
  s.FrameDrawn = true;
  // Numbers the frame before publishing it, so the first one presented is frame 1, then starts the
  // next frame's counts from zero.
  s.Current.Frame = ++s.Frames;
  s.Last = s.Current;
  s.Current = {};
}

} // namespace Engine
