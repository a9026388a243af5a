#include <dlfcn.h>

// The GL driver (Mesa llvmpipe and its LLVM JIT) and SDL's D-Bus connection keep allocations
// for the life of the process, which the sanitizer build's leak checker reports at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libGLX_mesa.so\n";
}

namespace {
// Mesa unloads its driver at exit, before the leak check, which leaves the driver's leaks
// without a module name to suppress them by; keeping it loaded keeps the names.
[[maybe_unused]] void* const g_pinnedDriver =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
} // namespace
