#include "lib/toolbox/MultiAsyncOperation.h"

#include "lib/toolbox/ActionExtensions.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Kiv::Toolbox {

MultiAsyncOperation::MultiAsyncOperation(std::vector<std::shared_ptr<AsyncOperation>> operations) {
  for (size_t i = 0; i < operations.size(); ++i)
    if (!operations[i]) throw std::invalid_argument(fmt::format("MultiAsyncOperation: operation {} is null", i));
  for (auto& operation : operations) {
    const bool listed = std::any_of(_remainingOperations.begin(), _remainingOperations.end(),
                                    [&](const Pending& p) { return p.Operation == operation; });
    // One already done would never call back, so it is not waited for at all.
    if (!listed && !operation->IsDone()) _remainingOperations.push_back({std::move(operation), 0});
  }
  _completed = _remainingOperations.empty();
  // Subscribed only once the list is whole: the callbacks search it.
  for (auto& pending : _remainingOperations) {
    const AsyncOperation* operation = pending.Operation.get();
    pending.Token = pending.Operation->OnCompleted([this, operation] { OperationDone(*operation); });
  }
}

MultiAsyncOperation::~MultiAsyncOperation() {
  for (auto& pending : _remainingOperations) pending.Operation->RemoveCompleted(pending.Token);
}

Engine::EventToken MultiAsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!_completed) return _onCompletedInternal.Subscribe(std::move(callback));
  callback();
  return 0;
}

void MultiAsyncOperation::OperationDone(const AsyncOperation& operation) {
  std::erase_if(_remainingOperations, [&](const Pending& p) { return p.Operation.get() == &operation; });
  if (!_remainingOperations.empty()) return;
  _completed = true;
  // Taken out first: a callback may destroy this object.
  Engine::Event<> callbacks = std::move(_onCompletedInternal);
  _onCompletedInternal = {};
  SafeInvokeOnce(callbacks);
}

} // namespace Kiv::Toolbox
