#include "lib/toolbox/UidGenerator.h"

#include <random>

namespace Kiv::Toolbox {

std::string UidGenerator::GetUid(int length) {
  static_assert(AllowedChars.size() == 32);
  std::string uid(length > 0 ? static_cast<size_t>(length) : 0, ' ');
  // Ids name a player or a record, so they come from the system's entropy and --seed never
  // repeats one. 32 divides 2^32: the remainder is unbiased. A local device shares nothing
  // between threads.
  std::random_device device;
  for (char& c : uid) c = AllowedChars[device() % AllowedChars.size()];
  return uid;
}

} // namespace Kiv::Toolbox
