/*
 * Drives a coroutine frame by hand and owns it: a move empties the source's handle, so a frame is
 * destroyed once. MoveNext resumes the body up to its next yield, and Current reads what that
 * yield left in the promise.
 */
#include "lib/toolbox/Routine.h"

#include <utility>

namespace Kiv::Toolbox {

Routine::Routine(Handle handle) : _handle(handle), _name(handle.promise().Name) {}

Routine::Routine(Routine&& other) noexcept
    : _handle(std::exchange(other._handle, {})), _name(other._name), _flattened(other._flattened) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this == &other) return *this;
  if (_handle) _handle.destroy();
  _handle = std::exchange(other._handle, {});
  _name = other._name;
  _flattened = other._flattened;
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::MoveNext() {
  if (!_handle || _handle.done()) return false;
  _handle.resume();
  // Taking the error out of the promise throws it once; the body is then done, so later calls
  // return false.
  if (std::exception_ptr error = std::exchange(_handle.promise().Error, nullptr)) std::rethrow_exception(error);
  return !_handle.done();
}

const Routine::Value& Routine::Current() const {
  static const Value nothing;
  return _handle ? _handle.promise().Current : nothing;
}

} // namespace Kiv::Toolbox
