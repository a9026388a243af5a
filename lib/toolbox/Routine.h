#pragma once
#include "lib/toolbox/AsyncOperation.h"
#include "lib/toolbox/IWaitInstruction.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <variant>

namespace Kiv::Toolbox {

// A routine written as a coroutine; each co_yield ends one step:
//   co_yield nullptr;           go on at the next step
//   co_yield OtherRoutine();    a nested routine
//   co_yield operation;         a std::shared_ptr<AsyncOperation>
//   co_yield instruction;       a std::shared_ptr<IWaitInstruction> (MultiAsyncOperation)
// Stepped by hand, nested routines and waits are just values; IteratorExtensions::ToRecursive
// runs the nested ones in place and waits on the others. The body starts at the first
// MoveNext; an error it throws comes out of MoveNext.
class Routine {
public:
  struct promise_type;
  using Value = std::variant<std::monostate, std::shared_ptr<Routine>, std::shared_ptr<AsyncOperation>,
                             std::shared_ptr<IWaitInstruction>>;

  // An empty routine, already at its end.
  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Runs to the next co_yield: false once the body has ended.
  bool MoveNext();
  // What the last step yielded.
  const Value& Current() const;
  bool IsFlattened() const { return _flattened; }
  // The coroutine function's name, for messages.
  const char* Name() const { return _name; }

private:
  friend class IteratorExtensions;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle);

  Handle _handle;
  const char* _name = "routine";
  bool _flattened = false;
};

struct Routine::promise_type {
  // The default argument names the coroutine function the promise is made for (a builtin,
  // as clang 14 has no std::source_location).
  promise_type(const char* where = __builtin_FUNCTION()) : Name(where) {}

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { Error = std::current_exception(); }

  std::suspend_always yield_value(std::nullptr_t) { return Yield(std::monostate{}); }
  std::suspend_always yield_value(Routine&& nested) { return Yield(std::make_shared<Routine>(std::move(nested))); }
  std::suspend_always yield_value(std::shared_ptr<AsyncOperation> operation) { return Yield(std::move(operation)); }
  std::suspend_always yield_value(std::shared_ptr<IWaitInstruction> instruction) {
    return Yield(std::move(instruction));
  }

  const char* Name;
  Value Current;
  std::exception_ptr Error;

private:
  std::suspend_always Yield(Value value) {
    Current = std::move(value);
    return {};
  }
};

} // namespace Kiv::Toolbox
