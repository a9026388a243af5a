/*
 * Turns nested routines into one flat routine, and can run a routine to its end without returning
 * to the frame loop. Flatten is a coroutine that keeps the chain of waiting parents on its own
 * stack, with the running routine on top. ToRecursive wraps it and carries the name over, which
 * ExecuteInline uses in its timeout error.
 */
#include "lib/toolbox/IteratorExtensions.h"

#include "engine/core/Log.h"

#include <chrono>
#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace Kiv::Toolbox {
namespace {

Routine Flatten(Routine root) {
  std::vector<Routine> stack;
  stack.push_back(std::move(root));
  while (!stack.empty()) {
    if (!stack.back().MoveNext()) {
      // The parent, now on top, advances in the same step, so the end of a nested routine costs no
      // extra yield.
      stack.pop_back();
      continue;
    }
    const Routine::Value value = stack.back().Current();
    if (const auto* nested = std::get_if<std::shared_ptr<Routine>>(&value)) {
      stack.push_back(std::move(**nested));
      continue;
    }
    if (const auto* operation = std::get_if<std::shared_ptr<AsyncOperation>>(&value)) {
      while (*operation && !(*operation)->IsDone()) co_yield nullptr;
      continue;
    }
    if (const auto* instruction = std::get_if<std::shared_ptr<IWaitInstruction>>(&value)) {
      while (*instruction && (*instruction)->KeepWaiting()) co_yield nullptr;
      continue;
    }
    co_yield nullptr;
  }
}

} // namespace

Routine IteratorExtensions::ToRecursive(Routine routine) {
  if (routine.IsFlattened()) return routine;
  // Read before the move below, which leaves routine without its content.
  const char* name = routine.Name();
  Routine flat = Flatten(std::move(routine));
  flat._name = name;
  flat._flattened = true;
  return flat;
}

bool IteratorExtensions::ExecuteInline(Routine routine, int msTimeout, bool makeRecursive) {
  if (msTimeout < 0) throw std::invalid_argument(fmt::format("ExecuteInline: timeout {} ms is negative", msTimeout));
  if (makeRecursive) routine = ToRecursive(std::move(routine));
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(msTimeout);
  while (routine.MoveNext()) {
    // Checked only between steps: one long step cannot be cut short, and a routine that ends late
    // still returns true.
    if (msTimeout > 0 && Clock::now() > deadline) {
      Engine::Log::Error("[Enumerator] Enumerator '{}' timed-out while executing inline", routine.Name());
      return false;
    }
  }
  return true;
}

} // namespace Kiv::Toolbox
