#pragma once
#include "engine/core/Event.h"
#include "lib/toolbox/AsyncOperation.h"
#include "lib/toolbox/IWaitInstruction.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kiv::Toolbox {

// Waits for a group of operations: complete once every one of them is done (at once when
// none is pending). It keeps the operations alive and, when destroyed first, stops listening
// to them. Main thread only, like AsyncOperation.
class MultiAsyncOperation : public IWaitInstruction {
public:
  // Throws std::invalid_argument when an operation is null. An operation listed twice
  // counts once.
  explicit MultiAsyncOperation(std::vector<std::shared_ptr<AsyncOperation>> operations);
  ~MultiAsyncOperation() override;
  MultiAsyncOperation(const MultiAsyncOperation&) = delete;
  MultiAsyncOperation& operator=(const MultiAsyncOperation&) = delete;

  bool IsDone() const { return _completed; }
  size_t RemainingCount() const { return _remainingOperations.size(); }
  bool KeepWaiting() const override { return !_completed; }

  // Runs callback once everything is done; at once when it already is (and returns 0). Each
  // callback runs on its own: one that throws is logged and the others still run.
  Engine::EventToken OnCompleted(std::function<void()> callback);
  void RemoveCompleted(Engine::EventToken token) { _onCompletedInternal.Unsubscribe(token); }

private:
  struct Pending {
    std::shared_ptr<AsyncOperation> Operation;
    Engine::EventToken Token;
  };
  void OperationDone(const AsyncOperation& operation);

  std::vector<Pending> _remainingOperations;
  bool _completed = false;
  Engine::Event<> _onCompletedInternal;
};

} // namespace Kiv::Toolbox
