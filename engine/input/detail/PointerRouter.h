#pragma once
#include "engine/input/IPointerHandler.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// Routes pointer events to handlers in priority order and remembers which handler owns each
// held pointer. Handlers may be added or removed from inside their own callbacks.
class PointerRouter {
public:
  static constexpr int MaxPointers = 16;

  PointerRouter();
  // Adding a handler that is already registered changes its priority.
  void Add(IPointerHandler& handler, int priority);
  void Remove(IPointerHandler& handler);

  void Down(int id, glm::vec2 position);
  void Move(int id, glm::vec2 position);
  void Up(int id, glm::vec2 position);
  // Starts a frame for PrimaryPressed and PrimaryReleased.
  void BeginFrame() { ++_frame; }
  // Ends every held pointer at its last position (focus loss, reset).
  void ReleaseAll();

  bool Held(int id) const { return Find(id) != nullptr; }
  int HeldCount() const;
  // The primary pointer is the one held longest; when none is held, its last position stays.
  bool PrimaryHeld() const { return Primary() != nullptr; }
  glm::vec2 PrimaryPosition() const;
  // Some pointer went down this frame while none was held / the last held one went up.
  bool PrimaryPressed() const { return _primaryPressedFrame == _frame; }
  bool PrimaryReleased() const { return _primaryReleasedFrame == _frame; }

private:
  using Callback = bool (IPointerHandler::*)(const PointerEvent&);
  struct Entry {
    IPointerHandler* Handler;
    int Priority;
  };
  struct Pointer {
    int Id = 0;
    bool Down = false;
    bool Taken = false; // stays true when the owner goes away mid-gesture
    IPointerHandler* Owner = nullptr;
    glm::vec2 Position{0.0f};
    uint64_t Order = 0;
  };

  Pointer* Find(int id);
  const Pointer* Find(int id) const;
  const Pointer* Primary() const;
  void Deliver(Pointer& p, Callback callback, const PointerEvent& e);
  IPointerHandler* Offer(Callback callback, const PointerEvent& e);
  void Insert(Entry entry);
  void EndDispatch();

  std::vector<Entry> _handlers;
  std::vector<Entry> _pendingAdds;
  std::array<Pointer, MaxPointers> _pointers{};
  uint64_t _nextOrder = 1;
  glm::vec2 _lastPrimaryPosition{0.0f};
  int _dispatching = 0;
  uint64_t _frame = 1;
  uint64_t _primaryPressedFrame = 0;
  uint64_t _primaryReleasedFrame = 0;
};

} // namespace Engine
