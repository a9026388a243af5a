#pragma once

namespace Engine {

// Something that keeps GL objects beside its CPU data. The GL side is made lazily on first
// draw and released when the render system shuts down; the CPU data stays, so a later window
// uploads it again. Without a window nothing is ever uploaded.
class GpuResource {
public:
  GpuResource();
  virtual ~GpuResource();
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  // Deletes the GL objects (the context must be current) and forgets their handles.
  virtual void ReleaseGpu() = 0;

  static void ReleaseAll();
  // True while a GL context exists; destructors only touch GL then.
  static bool ContextAlive();
  static void SetContextAlive(bool alive);

private:
  GpuResource* _prev = nullptr;
  GpuResource* _next = nullptr;
};

} // namespace Engine
