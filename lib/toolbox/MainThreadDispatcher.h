#pragma once
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Kiv::Toolbox {

// Runs work on the main thread. Initialize on the main thread at start-up (it adds a phase
// to the frame loop that runs work handed over from other threads once per frame); the
// runtime's teardown shuts it down.
class MainThreadDispatcher {
public:
  struct DispatchPhase {};

  static void Initialize();
  // Drops work not yet run; whoever waits on it gets a broken promise instead of waiting on.
  static void Shutdown();
  static bool IsPlaying();
  static bool IsMainThread();

  // On the main thread, runs the function at once and returns a finished task; if it throws,
  // the task holds a std::runtime_error "Failed to execute task on main thread (see inner
  // exception for details)" with the thrown error nested in it. From another thread, queues
  // the function for the main thread; the task then holds its result or its own error.
  template <typename F>
  static std::shared_future<std::invoke_result_t<std::decay_t<F>&>> ExecuteOnMainThread(F&& function);

  // Runs the queued work; the dispatch phase calls it every frame.
  static void RunPending();

private:
  template <typename R, typename F> static void Fulfil(std::promise<R>& promise, F& function);
  static std::exception_ptr MainThreadFailure();
  static void Post(std::function<void()> work);
};

template <typename R, typename F> void MainThreadDispatcher::Fulfil(std::promise<R>& promise, F& function) {
  if constexpr (std::is_void_v<R>) {
    function();
    promise.set_value();
  } else {
    promise.set_value(function());
  }
}

template <typename F>
std::shared_future<std::invoke_result_t<std::decay_t<F>&>> MainThreadDispatcher::ExecuteOnMainThread(F&& function) {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  struct Task {
    std::promise<R> Promise;
    std::decay_t<F> Function;
  };
  auto task = std::make_shared<Task>(Task{std::promise<R>(), std::forward<F>(function)});
  std::shared_future<R> result = task->Promise.get_future().share();
  if (IsMainThread()) {
    try {
      Fulfil(task->Promise, task->Function);
    } catch (...) {
      task->Promise.set_exception(MainThreadFailure());
    }
  } else {
    Post([task] {
      try {
        Fulfil(task->Promise, task->Function);
      } catch (...) {
        task->Promise.set_exception(std::current_exception());
      }
    });
  }
  return result;
}

} // namespace Kiv::Toolbox
