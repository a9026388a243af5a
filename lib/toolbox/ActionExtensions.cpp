/*
 * Rethrows a captured exception to find out its type, then logs its message or a fixed text,
 * letting nothing propagate. The pointer must not be null.
 */
#include "lib/toolbox/ActionExtensions.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Kiv::Toolbox::Detail {

void LogCallbackException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Engine::Log::Error("Exception in callback: {}", e.what());
  } catch (...) {
    Engine::Log::Error("Exception in callback: unknown error");
  }
}

} // namespace Kiv::Toolbox::Detail
