#include "lib/toolbox/AsyncOperation.h"

#include "lib/toolbox/ActionExtensions.h"

namespace Kiv::Toolbox {

void AsyncOperation::Complete() {
  if (_done) return;
  _done = true;
  // A callback may drop the last owner of this operation while it is still raising.
  const std::shared_ptr<AsyncOperation> keepAlive = weak_from_this().lock();
  SafeInvokeOnce(_completed);
}

Engine::EventToken AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!_done) return _completed.Subscribe(std::move(callback));
  callback();
  return 0;
}

} // namespace Kiv::Toolbox
