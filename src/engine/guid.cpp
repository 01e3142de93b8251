/*
 * Formats two 64-bit random draws as a GUID with fixed version and variant bits.
 */
#include "engine/guid.h"

#include <random>

#include <fmt/format.h>

namespace engine {

std::string RandomGuid() {
  // Seeded once per thread, so calls need no lock.
  static thread_local std::mt19937_64 gen = [] {
    std::random_device device;
    return std::mt19937_64((static_cast<uint64_t>(device()) << 32) ^ device());
  }();
  const uint64_t a = gen(), b = gen();
  // The variant mask makes the fourth group start with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", static_cast<uint32_t>(a >> 32),
                     static_cast<uint32_t>((a >> 16) & 0xFFFF), static_cast<uint32_t>(a & 0xFFF),
                     static_cast<uint32_t>(0x8000 | ((b >> 48) & 0x3FFF)), b & 0xFFFFFFFFFFFFull);
}

}  // namespace engine
