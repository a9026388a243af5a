#pragma once
#include <stdexcept>

namespace Kiv::Config {

// A designer file that cannot be used as written. The message names the file, the field
// (dotted path) and the offending value, so it can be fixed without reading code.
class ConfigError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace Kiv::Config
