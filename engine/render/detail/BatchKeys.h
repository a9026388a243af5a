#pragma once
#include "engine/render/PropertyBlock.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine::Detail {

// What a material's draw call depends on beyond its instanced values: the program, the
// uniforms it sets, its textures and its render state.
struct BatchState {
  uint32_t ShaderId = 0;
  int Mode = 0;
  int Cull = 0;
  std::vector<PropertyBlock::Entry> Uniforms;        // sorted by id
  std::vector<std::pair<int, const void*>> Textures; // sorted by id
};

// The same number for equal states, whichever material asks: materials made apart that end
// up alike share a batch. Numbers start at 1 and are never reused within a run.
uint32_t BatchKeyOf(const BatchState& state);

} // namespace Engine::Detail
