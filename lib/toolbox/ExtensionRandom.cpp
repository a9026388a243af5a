/*
 * Keeps two independent generators, each seeded from the random device on its first call, so
 * drawing from one does not advance the other.
 */
#include "lib/toolbox/ExtensionRandom.h"

namespace Kiv::Toolbox::Detail {

RandomSource& DictionaryRandom() {
  static RandomSource random{std::random_device{}()};
  return random;
}

RandomSource& ListRandom() {
  static RandomSource random{std::random_device{}()};
  return random;
}

} // namespace Kiv::Toolbox::Detail
