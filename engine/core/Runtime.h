#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// The owner of all engine-wide state of one run. Its parts are the state of each system
/// (scenes, routines, templates, the frame loop, the physics world, input, render lists,
/// tweens, the mixer, ...) and of the layers above the engine (injector, dispatcher, frame
/// hooks): each is made on first use, inside the current runtime, and nowhere else.
///
/// Teardown destroys the scenes first, while every system they use is still up, then the
/// parts newest first (a part only relies on parts made before it). Nothing is left for static
/// destructors: the runner builds a runtime at start and shuts it down at the end, and a test
/// rebuilds the whole engine with Reset. Time and the application's quit request start over too.
class Runtime {
public:
  /// The current runtime, made when there is none.
  static Runtime& Current();
  /// Tears the current runtime down; the next use builds a fresh one.
  static void Shutdown();
  /// Shutdown, then a fresh runtime: one call rebuilds the engine. The random streams are
  /// reseeded from entropy (an unseeded run; the runner and tests seed them after this).
  static void Reset();

  /// The part of type T, made on first use (T must be default-constructible).
  template <typename T> T& Part();

  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

private:
  struct PartBase {
    virtual ~PartBase() = default;
  };
  template <typename T> struct Holder final : PartBase { T Value; };

  Runtime();
  ~Runtime();
  static size_t NextSlot();
  template <typename T> static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  void Adopt(size_t slot, std::unique_ptr<PartBase> part);

  std::vector<std::unique_ptr<PartBase>> _slots; // by slot, for lookups in O(1)
  std::vector<size_t> _order;                    // slots in the order their parts were made
};

template <typename T> T& Runtime::Part() {
  const size_t slot = SlotOf<T>();
  if (slot >= _slots.size() || !_slots[slot]) Adopt(slot, std::make_unique<Holder<T>>());
  return static_cast<Holder<T>&>(*_slots[slot]).Value;
}

} // namespace Engine
