#include "lib/toolbox/MainThreadDispatcher.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "lib/toolbox/FrameLoopExtensions.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Kiv::Toolbox {
namespace {
thread_local bool t_isMainThread = false;
std::atomic<bool> g_isPlaying = false;

std::mutex g_mutex;
std::vector<std::function<void()>> g_queued;
std::atomic<bool> g_hasWork = false;
// Swapped with the queue each frame, so both keep their capacity.
std::vector<std::function<void()>> g_running;

// The queue itself stays outside the runtime, for other threads to post into at any time; the
// runtime's teardown ends the session.
struct Session {
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { MainThreadDispatcher::Shutdown(); }
};
} // namespace

void MainThreadDispatcher::Initialize() {
  t_isMainThread = true;
  g_isPlaying = true;
  Engine::Runtime::Current().Part<Session>();
  Engine::FramePhase loop = Engine::FrameLoop::Current();
  FrameLoopExtensions::InsertBefore<Engine::Phases::Update>(loop, Engine::FramePhase::Make<DispatchPhase>(&RunPending),
                                                            false, false);
  Engine::FrameLoop::Set(std::move(loop));
}

void MainThreadDispatcher::Shutdown() {
  g_isPlaying = false;
  t_isMainThread = false;
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(g_mutex);
    dropped.swap(g_queued);
    g_hasWork = false;
  }
}

bool MainThreadDispatcher::IsPlaying() { return g_isPlaying; }
bool MainThreadDispatcher::IsMainThread() { return t_isMainThread; }

void MainThreadDispatcher::RunPending() {
  if (!g_hasWork.load(std::memory_order_acquire)) return;
  {
    std::lock_guard lock(g_mutex);
    g_running.swap(g_queued);
    g_hasWork = false;
  }
  // Each task catches its own errors into its promise; work queued meanwhile waits a frame.
  for (auto& work : g_running) work();
  g_running.clear();
}

void MainThreadDispatcher::Post(std::function<void()> work) {
  std::lock_guard lock(g_mutex);
  g_queued.push_back(std::move(work));
  g_hasWork.store(true, std::memory_order_release);
}

std::exception_ptr MainThreadDispatcher::MainThreadFailure() {
  try {
    std::throw_with_nested(
        std::runtime_error("Failed to execute task on main thread (see inner exception for details)"));
  } catch (...) {
    return std::current_exception();
  }
}

} // namespace Kiv::Toolbox
