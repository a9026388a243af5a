#pragma once
#include <stdexcept>
#include <string>

namespace Kiv::ContextManagement {

// A context cannot be set up (for instance, the project context template is missing).
class ContextError : public std::logic_error {
public:
  explicit ContextError(const std::string& message) : std::logic_error(message) {}
};

} // namespace Kiv::ContextManagement
