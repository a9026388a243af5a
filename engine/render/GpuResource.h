#pragma once

namespace Engine {

/// Something that keeps GL objects beside its CPU data. The GL side is made lazily on first
/// draw and released when the render system shuts down; the CPU data stays, so a later window
/// uploads it again. Without a window nothing is ever uploaded.
class GpuResource {
public:
  /// Joins the list ReleaseAll walks.
  GpuResource();
  /// Leaves the list; subclasses release their own GL objects first.
  virtual ~GpuResource();
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  /// Deletes the GL objects (the context must be current) and forgets their handles.
  virtual void ReleaseGpu() = 0;

  /// ReleaseGpu on every live resource; the render system calls it before the context goes.
  static void ReleaseAll();
  /// True while a GL context exists; destructors only touch GL then.
  static bool ContextAlive();
  /// Set by the render system when it makes and destroys the context.
  static void SetContextAlive(bool alive);

private:
  GpuResource* _prev = nullptr;
  GpuResource* _next = nullptr;
};

} // namespace Engine
