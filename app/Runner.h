#pragma once
#include "app/Options.h"

namespace App {

// Sets the engine up for the given options, enters the first scene and runs frames until
// quit, --frames or --seconds. Returns the process exit code; throws on fatal errors.
int Run(const Options& options);

} // namespace App
