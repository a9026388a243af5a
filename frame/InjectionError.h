#pragma once
#include <stdexcept>
#include <string>

namespace Kiv::Injection {

// A programming or scene-data error in binding or injecting: duplicate bindings, unbinding
// what was never bound, null objects.
class InjectionError : public std::logic_error {
public:
  explicit InjectionError(const std::string& message) : std::logic_error(message) {}
};

} // namespace Kiv::Injection
