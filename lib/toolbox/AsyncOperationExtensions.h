#pragma once
#include "lib/toolbox/AsyncOperation.h"
#include "lib/toolbox/MultiAsyncOperation.h"

#include <memory>
#include <vector>

namespace Kiv::Toolbox {

class AsyncOperationExtensions {
public:
  // One wait over all of them (see MultiAsyncOperation); a routine can yield it.
  static std::shared_ptr<MultiAsyncOperation> WaitForAll(std::vector<std::shared_ptr<AsyncOperation>> operations);
};

} // namespace Kiv::Toolbox
