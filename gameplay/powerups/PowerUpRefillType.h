#pragma once
#include <cstdint>

namespace Gameplay::PowerUps {

// What granting a power-up that is already held does to its charges.
enum class PowerUpRefillType : int32_t {
  None = 0,    // nothing: a held power-up is neither recharged nor offered again
  Cap = 1,     // the charges become exactly the grant's quantity
  Overflow = 2 // the grant's quantity is added, without limit
};

} // namespace Gameplay::PowerUps
