#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Kiv::Toolbox {

// Work that finishes later (a load, a request). Done once, then it stays done. Main thread
// only: a worker hands its completion over with MainThreadDispatcher::ExecuteOnMainThread.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
  bool IsDone() const { return _done; }
  // Marks the operation done and runs each completion callback once, each on its own (one
  // that throws is logged). Later calls do nothing.
  void Complete();
  // Runs callback once the operation is done; at once when it already is (and returns 0).
  Engine::EventToken OnCompleted(std::function<void()> callback);
  void RemoveCompleted(Engine::EventToken token) { _completed.Unsubscribe(token); }

private:
  bool _done = false;
  Engine::Event<> _completed;
};

} // namespace Kiv::Toolbox
