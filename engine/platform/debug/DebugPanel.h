#pragma once

namespace Engine {

namespace Phases {
/// In Render, after DrawScreen and before Present: over everything.
struct DrawDebugPanel {};
} // namespace Phases

/// The in-game debug panel (Dear ImGui): lists DebugRegistry's options by category. F1, the
/// backquote key or a three-finger tap opens and closes it. It needs the renderer's window;
/// in headless runs every call does nothing.
///
/// The runner: RenderSystem::Initialize, then DebugPanel::Initialize; every SDL event to the
/// panel first (detail/DebugPanelEvents.h), and on to Input only when the panel does not take
/// it; DebugPanel::Shutdown before RenderSystem::Shutdown, while the GL context lives.
class DebugPanel {
public:
  /// False when rendering is headless or ImGui cannot start on the GL context (logged).
  static bool Initialize();
  /// Stops ImGui; call while the GL context lives.
  static void Shutdown();
  /// True between a successful Initialize and Shutdown.
  static bool Initialized();

  /// True while the panel shows.
  static bool IsOpen();
  /// Shows or hides the panel (the keys and the tap toggle it).
  static void SetOpen(bool open);

  /// Adds the drawing sub-phase when missing (Initialize does; tests after Runtime::Reset may).
  static void InstallPhase();
  /// One panel frame, when open (the sub-phase's body).
  static void Draw();
};

} // namespace Engine
