#include "app/StopSignal.h"

#include <csignal>

namespace App {
namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int) { g_received = 1; }
} // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: the next signal takes the default action and ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::Received() { return g_received != 0; }

} // namespace App
