#pragma once
// Unpredictable bytes from OpenSSL's random generator, for keys, IVs and GUIDs.

#include <cstdint>
#include <span>

namespace engine::crypto {

class SecureRandom {
 public:
  // False (with the buffer zeroed and a log line) only if the system gives no random bytes.
  static bool Fill(std::span<std::uint8_t> bytes);
};

}  // namespace engine::crypto
