#include "lib/toolbox/UidGenerator.h"

#include <mutex>
#include <random>

namespace Kiv::Toolbox {
namespace {
std::mutex g_rngLock;

std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}
} // namespace

std::string UidGenerator::GetUid(int length) {
  static_assert(AllowedChars.size() == 32);
  std::string uid(length > 0 ? static_cast<size_t>(length) : 0, ' ');
  std::uniform_int_distribution<size_t> pick(0, AllowedChars.size() - 1);
  std::lock_guard lock(g_rngLock);
  for (char& c : uid) c = AllowedChars[pick(Rng())];
  return uid;
}

} // namespace Kiv::Toolbox
