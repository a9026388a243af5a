#pragma once
#include "engine/input/detail/PointerRouter.h"

#include <SDL.h>
#include <array>

namespace Engine {

// Gives pointers small ids as events arrive: fingers take the lowest id not in use (so the
// first finger is 0, like the mouse), the mouse's left button prefers 0, and injected
// pointers keep the ids their caller chose.
class PointerIds {
public:
  static constexpr int None = -1;

  int FingerDown(SDL_TouchID touch, SDL_FingerID finger);
  int Finger(SDL_TouchID touch, SDL_FingerID finger) const;
  int FingerUp(SDL_TouchID touch, SDL_FingerID finger);
  int MouseDown();
  int Mouse() const { return _mouse; }
  int MouseUp();
  void Down(int id);
  void Up(int id);
  void Clear();

private:
  struct FingerSlot {
    bool Used = false;
    SDL_TouchID Touch = 0;
    SDL_FingerID Id = 0;
    int Pointer = None;
  };
  bool InUse(int id) const;
  int LowestFree() const;
  FingerSlot* FindFinger(SDL_TouchID touch, SDL_FingerID finger);

  std::array<FingerSlot, PointerRouter::MaxPointers> _fingers{};
  std::array<int, PointerRouter::MaxPointers> _active{};
  int _activeCount = 0;
  int _mouse = None;
};

} // namespace Engine
