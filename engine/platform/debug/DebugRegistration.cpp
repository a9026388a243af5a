/*
 * Hands a registry entry's id from one handle to another and zeroes the source, so that its
 * destructor leaves the entry alone.
 */
#include "engine/platform/debug/DebugRegistration.h"

#include "engine/platform/debug/DebugRegistry.h"

namespace Engine {

DebugRegistration& DebugRegistration::operator=(DebugRegistration&& other) noexcept {
  if (this != &other) {
    Unregister();
    _id = other._id;
    other._id = 0;
  }
  return *this;
}

void DebugRegistration::Unregister() {
  if (_id) DebugRegistry::Unregister(_id);
  _id = 0;
}

bool DebugRegistration::Registered() const { return _id && DebugRegistry::Contains(_id); }

} // namespace Engine
