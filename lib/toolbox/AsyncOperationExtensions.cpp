/*
 * Moves the list of operations into a single shared MultiAsyncOperation that the caller receives.
 */
#include "lib/toolbox/AsyncOperationExtensions.h"

namespace Kiv::Toolbox {

std::shared_ptr<MultiAsyncOperation>
AsyncOperationExtensions::WaitForAll(std::vector<std::shared_ptr<AsyncOperation>> operations) {
  return std::make_shared<MultiAsyncOperation>(std::move(operations));
}

} // namespace Kiv::Toolbox
