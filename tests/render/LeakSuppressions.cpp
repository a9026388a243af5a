// The GL driver (Mesa llvmpipe and its LLVM JIT) and SDL's D-Bus connection keep allocations
// for the life of the process, which the sanitizer build's leak checker reports at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libubsan.so\n";
}
