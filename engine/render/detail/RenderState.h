#pragma once
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/FrameTarget.h"
#include "engine/render/detail/FrameUniforms.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/ScreenPass.h"
#include "engine/render/detail/SpritePass.h"

#include <glm/glm.hpp>
#include <vector>

struct SDL_Window;

namespace Engine {
class Camera;
}

namespace Engine::Detail {

// Everything the render system owns, in one place for its few source files.
struct RenderState {
  RenderSettings Settings;
  SDL_Window* Window = nullptr;
  void* Context = nullptr;
  glm::ivec2 Drawable{1280, 720};
  float DpiScale = 1.0f;
  float DisplayDpi = 96.0f;

  FrameTarget Target;
  FrameUniforms Frame;
  GlState Gl;
  DrawList Meshes;
  MeshPass MeshDraw;
  SpritePass SpriteDraw;
  ScreenPass ScreenDraw;
  ScreenBatch Screen;
  std::vector<Camera*> Cameras;

  RenderStats Current;
  RenderStats Last;
  uint64_t CameraStamp = 0;
  uint64_t Frames = 0;
  bool FrameDrawn = false;
  bool Drawing = false; // between DrawWorld starting a frame and Present

  bool HasWindow() const { return Window != nullptr; }
  // Frames go to the off-screen target, readable after the swap.
  bool KeepsFrames() const { return Settings.KeepFrames || Settings.Hidden; }
};

RenderState& State();

} // namespace Engine::Detail
